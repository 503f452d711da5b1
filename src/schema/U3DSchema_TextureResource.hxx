#ifndef QUELTU3D_U3DSCHEMA_TEXTURERESOURCE_HXX
#define QUELTU3D_U3DSCHEMA_TEXTURERESOURCE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

namespace quelt {
namespace internal {

// A texture resource. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_TextureResource : public U3DSchema_BaseEntity
{
public:
    U3DSchema_TextureResource() = default;
    ~U3DSchema_TextureResource() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
};

} // namespace internal
} // namespace quelt

#endif
