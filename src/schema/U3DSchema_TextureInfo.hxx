/*
 * Holds the texture settings as plain values and names the texture through a U3DSchema_EntityRef
 * instead of an owning intrusive pointer. Accept does not pass that reference on to the visitor.
 */
#ifndef QUELTU3D_U3DSCHEMA_TEXTUREINFO_HXX
#define QUELTU3D_U3DSCHEMA_TEXTUREINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_EntityRef.hxx>
#include <U3DSchema_TextureResource.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

// Texture information of a lit texture shader; created empty and never filled.
class QUELTU3D_EXPORT U3DSchema_TextureInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_TextureInfo() = default;
    ~U3DSchema_TextureInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    U3DSchema_EntityRef<U3DSchema_TextureResource> textureName;
    float textureIntensity = 0.0f;
    std::uint8_t blendFunction = 0;
    std::uint8_t blendSource = 0;
    float blendConstant = 0.0f;
    std::uint8_t textureMode = 0;
    // Both arrays start with sixteen zeros, which is not an identity transform.
    std::array<float, 16> textureTransform{};
    std::array<float, 16> textureWrapTransform{};
    std::uint8_t textureRepeat = 0;
};

} // namespace internal
} // namespace quelt

#endif
