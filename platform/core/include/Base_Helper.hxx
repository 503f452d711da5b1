#ifndef QUELTCORE_BASE_HELPER_HXX
#define QUELTCORE_BASE_HELPER_HXX

#include <Base_AngleUnit.hxx>
#include <Base_LengthUnit.hxx>

namespace quelt {

class ModelData_Model;

class Base_Helper
{
public:
    // Records on the model the units of the file it was imported from.
    static void SetOriginalFileUnits(ModelData_Model& model, Base_LengthUnit lengthUnit, Base_AngleUnit angleUnit);

    // The units recorded by SetOriginalFileUnits; false (and the outputs untouched) when none were.
    static bool OriginalFileUnits(const ModelData_Model& model, Base_LengthUnit& lengthUnit, Base_AngleUnit& angleUnit);
};

} // namespace quelt

#endif
