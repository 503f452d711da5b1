/*
 * Walks a base mesh block from the block itself to its counts and then its arrays, unless the
 * visitor declines.
 */
#include <U3DSchema_CLODBaseMeshContinuation.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_CLODBaseMeshContinuation::~U3DSchema_CLODBaseMeshContinuation() = default;

void U3DSchema_CLODBaseMeshContinuation::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(*this)) {
        return;
    }
    // Counts go first, so a visitor meets them before the arrays they describe.
    AcceptChild(description, visitor);
    AcceptChild(data, visitor);
}

} // namespace internal
} // namespace quelt
