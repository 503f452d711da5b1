/*
 * Forms a leaf of the visitor traversal: one VisitEnter call, whose result is ignored because no
 * children follow.
 */
#include <U3DSchema_ResolutionRange.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ResolutionRange::~U3DSchema_ResolutionRange() = default;

void U3DSchema_ResolutionRange::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
