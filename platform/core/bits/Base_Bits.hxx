#ifndef QUELTU3D_BASE_BITS_HXX
#define QUELTU3D_BASE_BITS_HXX

// Bit operations that compilers offer under different names: GCC and Clang builtins, MSVC
// intrinsics, and a plain form for any other compiler. Header only, so that the bit-stream decoder
// and encoder can share it without one library depending on the other.

#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#include <stdlib.h>
#endif

namespace quelt {
namespace Base_Bits {

// True on a host that stores the most significant byte first.
#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__)
constexpr bool HostIsBigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
#else
constexpr bool HostIsBigEndian = false; // the MSVC targets and every other host in use
#endif

// The number of 0 bits above the highest 1 bit; the value must not be 0.
inline unsigned CountLeadingZeros32(std::uint32_t value) noexcept
{
#if defined(__GNUC__) || defined(__clang__)
    return unsigned(__builtin_clz(value));
#elif defined(_MSC_VER)
    unsigned long highest = 0;
    _BitScanReverse(&highest, value);
    return 31u - unsigned(highest);
#else
    unsigned count = 0;
    for (std::uint32_t bit = 0x80000000u; (value & bit) == 0; bit >>= 1) {
        ++count;
    }
    return count;
#endif
}

// The value with its eight bytes in the opposite order.
inline std::uint64_t ByteSwap64(std::uint64_t value) noexcept
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap64(value);
#elif defined(_MSC_VER)
    return _byteswap_uint64(value);
#else
    value = ((value >> 8) & 0x00FF00FF00FF00FFull) | ((value & 0x00FF00FF00FF00FFull) << 8);
    value = ((value >> 16) & 0x0000FFFF0000FFFFull) | ((value & 0x0000FFFF0000FFFFull) << 16);
    return (value >> 32) | (value << 32);
#endif
}

} // namespace Base_Bits
} // namespace quelt

#endif
