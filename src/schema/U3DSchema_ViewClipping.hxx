#ifndef QUELTU3D_U3DSCHEMA_VIEWCLIPPING_HXX
#define QUELTU3D_U3DSCHEMA_VIEWCLIPPING_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// Clipping planes of a view node. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_ViewClipping : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ViewClipping() = default;
    ~U3DSchema_ViewClipping() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    float nearClip = 0.0f;
    float farClip = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
