#ifndef QUELTU3D_U3DBASE_VOIDENTITYVISITOR_HXX
#define QUELTU3D_U3DBASE_VOIDENTITYVISITOR_HXX

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

// A visitor that ignores every entity and descends nowhere. Concrete visitors derive it and
// override only the kinds they handle. The argument is a variant tag; 0 is the only one used.
template <int Variant>
class U3DBase_VoidEntityVisitor : public U3DBase_EntityVisitor
{
public:
    bool VisitEnter(U3DSchema_CLODBaseMeshContinuation&) override { return false; }
    bool VisitEnter(U3DSchema_LitTextureShader&) override { return false; }
    bool VisitEnter(U3DSchema_ShadingModifier&) override { return false; }
    bool VisitEnter(U3DSchema_ModelNode&) override { return false; }
    bool VisitEnter(U3DSchema_GroupNode&) override { return false; }
    bool VisitEnter(U3DSchema_BaseEntity&) override { return false; }
};

} // namespace internal
} // namespace quelt

#endif
