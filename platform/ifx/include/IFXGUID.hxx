#ifndef QUELTIFX_IFXGUID_HXX
#define QUELTIFX_IFXGUID_HXX

#include <cstdint>

// A 128-bit class or interface identifier, laid out as its usual text form
// XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX reads.
struct IFXGUID
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

constexpr bool operator==(const IFXGUID& a, const IFXGUID& b)
{
    if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (a.data4[i] != b.data4[i]) {
            return false;
        }
    }
    return true;
}

constexpr bool operator!=(const IFXGUID& a, const IFXGUID& b) { return !(a == b); }

#endif
