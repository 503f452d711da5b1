#ifndef QUELTU3D_U3DSCHEMA_MODELRESOURCE_HXX
#define QUELTU3D_U3DSCHEMA_MODELRESOURCE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_EntityRef.hxx>
#include <U3DSchema_ShadingModifier.hxx>

namespace quelt {
namespace internal {

// The model resource part of a model node block. Each reference holds a name until resolved.
class QUELTU3D_EXPORT U3DSchema_ModelResource : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ModelResource() = default;
    ~U3DSchema_ModelResource() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    U3DSchema_EntityRef<U3DSchema_ShadingModifier> shadingModifier; // set by reference resolution from the node's modifier chain
    U3DSchema_EntityRef<U3DSchema_CLODMeshDeclaration> meshDeclaration; // the Model Resource Name
    U3DSchema_EntityRef<U3DSchema_CLODBaseMeshContinuation> baseMesh; // the same Model Resource Name
};

} // namespace internal
} // namespace quelt

#endif
