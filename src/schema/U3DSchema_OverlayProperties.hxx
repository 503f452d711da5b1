#ifndef QUELTU3D_U3DSCHEMA_OVERLAYPROPERTIES_HXX
#define QUELTU3D_U3DSCHEMA_OVERLAYPROPERTIES_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Overlay of a view node. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_OverlayProperties : public U3DSchema_BaseEntity
{
public:
    U3DSchema_OverlayProperties() = default;
    ~U3DSchema_OverlayProperties() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String textureName;
    float textureBlend = 0.0f;
    float rotation = 0.0f;
    float locationX = 0.0f;
    float locationY = 0.0f;
    std::int32_t registrationPointX = 0;
    std::int32_t registrationPointY = 0;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
