/*
 * Holds the element counts of a mesh as a plain value, all zero by default, that can be copied and
 * compared whole.
 */
#ifndef QUELTIFX_IFXAUTHORMESHDESC_HXX
#define QUELTIFX_IFXAUTHORMESHDESC_HXX

#include <cstdint>

// The eight counts that size an author mesh, in this order.
struct IFXAuthorMeshDesc
{
    // Brace initialisation fills these by position, so reordering them would still compile but
    // silently change what each number means.
    std::uint32_t faceCount = 0;
    std::uint32_t positionCount = 0;
    std::uint32_t normalCount = 0;
    std::uint32_t diffuseColorCount = 0;
    std::uint32_t specularColorCount = 0;
    std::uint32_t textureCoordCount = 0;
    std::uint32_t materialCount = 0;
    std::uint32_t baseVertexCount = 0;

    bool operator==(const IFXAuthorMeshDesc& o) const
    {
        // A count added to the struct must join this chain, or descriptions differing only there
        // would compare equal.
        return faceCount == o.faceCount && positionCount == o.positionCount &&
               normalCount == o.normalCount && diffuseColorCount == o.diffuseColorCount &&
               specularColorCount == o.specularColorCount &&
               textureCoordCount == o.textureCoordCount && materialCount == o.materialCount &&
               baseVertexCount == o.baseVertexCount;
    }
    bool operator!=(const IFXAuthorMeshDesc& o) const { return !(*this == o); }
};

#endif
