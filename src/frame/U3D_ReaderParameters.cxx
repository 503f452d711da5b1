/*
 * Gives the core base a U3D parameter object and presets millimetres as length unit.
 */
#include <U3D_ReaderParameters.hxx>

#include <U3D_ReaderParametersImpl.hxx>

namespace quelt {

U3D_ReaderParameters::U3D_ReaderParameters() : Base_ReaderParameters(new internal::U3D_ReaderParametersImpl)
{
    SetLengthUnit(Base_LU_Millimeters);
}

} // namespace quelt
