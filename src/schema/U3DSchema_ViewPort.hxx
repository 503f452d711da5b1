#ifndef QUELTU3D_U3DSCHEMA_VIEWPORT_HXX
#define QUELTU3D_U3DSCHEMA_VIEWPORT_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// Viewport of a view node. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_ViewPort : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ViewPort() = default;
    ~U3DSchema_ViewPort() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    float width = 0.0f;
    float height = 0.0f;
    float horizontalPosition = 0.0f;
    float verticalPosition = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
