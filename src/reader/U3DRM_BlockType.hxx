#ifndef QUELTU3D_U3DRM_BLOCKTYPE_HXX
#define QUELTU3D_U3DRM_BLOCKTYPE_HXX

#include <cstdint>

namespace quelt {
namespace internal {

// The 32-bit block type codes that the reader knows.
struct U3DRM_BlockType
{
    enum : std::uint32_t {
        FileHeader = 0x00443355u,
        ModifierChain = 0xFFFFFF14u,
        PriorityUpdate = 0xFFFFFF15u,
        NewObjectType = 0xFFFFFF16u,
        GroupNode = 0xFFFFFF21u,
        ModelNode = 0xFFFFFF22u,
        LightNode = 0xFFFFFF23u,
        ViewNode = 0xFFFFFF24u,
        CLODMeshDeclaration = 0xFFFFFF31u,
        PointSetDeclaration = 0xFFFFFF36u,
        LineSetDeclaration = 0xFFFFFF37u,
        CLODBaseMeshContinuation = 0xFFFFFF3Bu,
        PointSetContinuation = 0xFFFFFF3Eu,
        LineSetContinuation = 0xFFFFFF3Fu,
        ShadingModifier = 0xFFFFFF45u,
        CLODModifier = 0xFFFFFF46u,
        LightResource = 0xFFFFFF51u,
        ViewResource = 0xFFFFFF52u,
        LitTextureShader = 0xFFFFFF53u,
        MaterialResource = 0xFFFFFF54u,
        TextureDeclaration = 0xFFFFFF55u,
        TextureContinuation = 0xFFFFFF5Cu,
    };
};

} // namespace internal
} // namespace quelt

#endif
