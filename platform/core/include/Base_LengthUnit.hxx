#ifndef QUELTCORE_BASE_LENGTHUNIT_HXX
#define QUELTCORE_BASE_LENGTHUNIT_HXX

#include <cstdint>

namespace quelt {

// Length units of model coordinates. The numeric values are stored in saved parameters: do not renumber.
enum Base_LengthUnit : std::uint8_t {
    Base_LU_Meters = 0,
    Base_LU_Centimeters = 1,
    Base_LU_Millimeters = 2,
    Base_LU_Micrometers = 3,
    Base_LU_Inches = 4,
    Base_LU_Feet = 5,
    Base_LU_Yards = 6,
    Base_LU_Miles = 7,
    Base_LU_Kilometers = 8
};

} // namespace quelt

#endif
