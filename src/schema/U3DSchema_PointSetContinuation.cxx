/*
 * Visits the continuation block alone; Accept does not pass the visitor to its resolution range or
 * its point descriptions.
 */
#include <U3DSchema_PointSetContinuation.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_PointSetContinuation::~U3DSchema_PointSetContinuation() = default;

void U3DSchema_PointSetContinuation::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
