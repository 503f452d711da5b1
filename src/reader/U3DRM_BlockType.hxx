/*
 * Gives the reader compile-time names for the type codes in block headers, as 32-bit unsigned
 * values that compare directly with the type that U3DRM_BlockCursor::TakeBlock reads.
 */
#ifndef QUELTU3D_U3DRM_BLOCKTYPE_HXX
#define QUELTU3D_U3DRM_BLOCKTYPE_HXX

#include <U3D_Export.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// The 32-bit block type codes that the reader knows.
struct QUELTU3D_EXPORT U3DRM_BlockType
{
    // The one code here without the upper 24 bits set; the others run from 0xFFFFFF14 to
    // 0xFFFFFF5C.
    static constexpr std::uint32_t FileHeader = 0x00443355u;
    static constexpr std::uint32_t ModifierChain = 0xFFFFFF14u;
    static constexpr std::uint32_t PriorityUpdate = 0xFFFFFF15u;
    static constexpr std::uint32_t NewObjectType = 0xFFFFFF16u;
    static constexpr std::uint32_t GroupNode = 0xFFFFFF21u;
    static constexpr std::uint32_t ModelNode = 0xFFFFFF22u;
    static constexpr std::uint32_t LightNode = 0xFFFFFF23u;
    static constexpr std::uint32_t ViewNode = 0xFFFFFF24u;
    // Decoding this block files the declaration under its mesh name, where a later base mesh
    // continuation of that name finds its corner layouts.
    static constexpr std::uint32_t CLODMeshDeclaration = 0xFFFFFF31u;
    static constexpr std::uint32_t PointSetDeclaration = 0xFFFFFF36u;
    static constexpr std::uint32_t LineSetDeclaration = 0xFFFFFF37u;
    // Without a declaration of its name decoded before it, its faces are read with a layout taken
    // from its own array counts.
    static constexpr std::uint32_t CLODBaseMeshContinuation = 0xFFFFFF3Bu;
    static constexpr std::uint32_t PointSetContinuation = 0xFFFFFF3Eu;
    static constexpr std::uint32_t LineSetContinuation = 0xFFFFFF3Fu;
    static constexpr std::uint32_t ShadingModifier = 0xFFFFFF45u;
    static constexpr std::uint32_t CLODModifier = 0xFFFFFF46u;
    static constexpr std::uint32_t LightResource = 0xFFFFFF51u;
    static constexpr std::uint32_t ViewResource = 0xFFFFFF52u;
    static constexpr std::uint32_t LitTextureShader = 0xFFFFFF53u;
    static constexpr std::uint32_t MaterialResource = 0xFFFFFF54u;
    static constexpr std::uint32_t TextureDeclaration = 0xFFFFFF55u;
    static constexpr std::uint32_t TextureContinuation = 0xFFFFFF5Cu;
};

} // namespace internal
} // namespace quelt

#endif
