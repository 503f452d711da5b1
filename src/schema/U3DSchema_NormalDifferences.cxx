/*
 * Visits the whole set of normal differences as one leaf; the separate vectors in the list are not
 * visited.
 */
#include <U3DSchema_NormalDifferences.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NormalDifferences::~U3DSchema_NormalDifferences() = default;

void U3DSchema_NormalDifferences::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
