#ifndef QUELTU3D_ENTITYVISITOR_HXX
#define QUELTU3D_ENTITYVISITOR_HXX

#include <U3D_Export.hxx>

#include <U3DBase_VoidEntityVisitor.hxx>
#include <U3DRM_DriverContext.hxx>

namespace quelt {
namespace internal {

// Resolves the names held by registered entities into handles, looking them up in the name
// maps of a copy of the parse's context. Every visit answers false: sub-records hold no names.
class QUELTU3D_EXPORT EntityVisitor : public U3DBase_VoidEntityVisitor<0>
{
public:
    explicit EntityVisitor(const U3DRM_DriverContext& context);

    using U3DBase_VoidEntityVisitor<0>::VisitEnter;
    bool VisitEnter(U3DSchema_LitTextureShader& shader) override;
    bool VisitEnter(U3DSchema_ShadingModifier& modifier) override;
    bool VisitEnter(U3DSchema_ModelNode& node) override;
    bool VisitEnter(U3DSchema_GroupNode& node) override;

    void ResolveParents(U3DSchema_Node& node);

    U3DRM_DriverContext contextCopy;
};

} // namespace internal
} // namespace quelt

#endif
