#ifndef QUELTIFX_IFXAUTHORFACE_HXX
#define QUELTIFX_IFXAUTHORFACE_HXX

#include <cstdint>

// The three corner indices of a triangle into one array of an author mesh (positions, normals,
// colours or texture coordinates), corners in order.
struct IFXAuthorFace
{
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;

    IFXAuthorFace() = default;
    IFXAuthorFace(std::uint32_t first, std::uint32_t second, std::uint32_t third)
        : a(first), b(second), c(third) {}

    bool operator==(const IFXAuthorFace& o) const { return a == o.a && b == o.b && c == o.c; }
    bool operator!=(const IFXAuthorFace& o) const { return !(*this == o); }
};

#endif
