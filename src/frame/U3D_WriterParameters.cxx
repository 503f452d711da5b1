/*
 * Gives the core base a U3D parameter object and presets millimetres as length unit.
 */
#include <U3D_WriterParameters.hxx>

#include <U3D_WriterParametersImpl.hxx>

namespace quelt {

U3D_WriterParameters::U3D_WriterParameters() : Base_WriterParameters(new internal::U3D_WriterParametersImpl)
{
    LengthUnit() = Base_LU_Millimeters;
}

} // namespace quelt
