#ifndef QUELTCORE_BASE_ANGLEUNIT_HXX
#define QUELTCORE_BASE_ANGLEUNIT_HXX

#include <cstdint>

namespace quelt {

// Angle units. The numeric values are stored in saved parameters: do not renumber.
enum Base_AngleUnit : std::uint8_t {
    Base_AU_Radians = 0,
    Base_AU_Degrees = 1
};

} // namespace quelt

#endif
