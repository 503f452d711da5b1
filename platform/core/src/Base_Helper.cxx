/*
 * Stores the units of the source file in a model's implementation object and reads them back. A
 * flag set together with the units tells a model that was given them from one that was not.
 */
#include <Base_Helper.hxx>

#include <ModelData_Model.hxx>

#include "ModelData_ModelImpl.hxx"

namespace quelt {

void Base_Helper::SetOriginalFileUnits(ModelData_Model& model, Base_LengthUnit lengthUnit, Base_AngleUnit angleUnit)
{
    ModelData_ModelImpl& impl = model.ModelImpl();
    impl.hasOriginalUnits = true;
    impl.originalLengthUnit = lengthUnit;
    impl.originalAngleUnit = angleUnit;
}

bool Base_Helper::OriginalFileUnits(const ModelData_Model& model, Base_LengthUnit& lengthUnit,
                                    Base_AngleUnit& angleUnit)
{
    const ModelData_ModelImpl& impl = model.ModelImpl();
    // The output arguments are left untouched when no units were set.
    if (!impl.hasOriginalUnits) {
        return false;
    }
    lengthUnit = static_cast<Base_LengthUnit>(impl.originalLengthUnit);
    angleUnit = static_cast<Base_AngleUnit>(impl.originalAngleUnit);
    return true;
}

} // namespace quelt
