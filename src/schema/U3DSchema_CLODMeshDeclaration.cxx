/*
 * Walks a mesh declaration and the descriptions it holds, parent first.
 */
#include <U3DSchema_CLODMeshDeclaration.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_CLODMeshDeclaration::~U3DSchema_CLODMeshDeclaration() = default;

void U3DSchema_CLODMeshDeclaration::Accept(U3DBase_EntityVisitor& visitor)
{
    // The cast picks the base entity overload, so the visitor gets no call specific to mesh
    // declarations; false skips all four children.
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChild(maxMeshDescription, visitor);
    AcceptChild(clodDescription, visitor);
    AcceptChild(resourceDescription, visitor);
    AcceptChild(skeletonDescription, visitor);
}

} // namespace internal
} // namespace quelt
