#ifndef QUELTU3D_U3DSCHEMA_TEXTUREDECLARATION_HXX
#define QUELTU3D_U3DSCHEMA_TEXTUREDECLARATION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// A texture declaration block; accepted and never filled. It carries no name.
class QUELTU3D_EXPORT U3DSchema_TextureDeclaration : public U3DSchema_BaseEntity
{
public:
    U3DSchema_TextureDeclaration() = default;
    ~U3DSchema_TextureDeclaration() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;
};

} // namespace internal
} // namespace quelt

#endif
