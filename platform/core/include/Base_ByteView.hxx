#ifndef QUELTCORE_BASE_BYTEVIEW_HXX
#define QUELTCORE_BASE_BYTEVIEW_HXX

#include <cstddef>
#include <cstdint>

namespace quelt {

// A read-only byte range [begin, end).
struct Base_ByteView
{
    const std::uint8_t* begin = nullptr;
    const std::uint8_t* end = nullptr;

    std::size_t Size() const noexcept { return static_cast<std::size_t>(end - begin); }
    bool IsEmpty() const noexcept { return begin == end; }
};

} // namespace quelt

#endif
