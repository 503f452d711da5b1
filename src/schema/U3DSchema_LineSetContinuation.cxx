/*
 * Calls VisitEnter once for the continuation, as a base entity, and returns without using the
 * answer or visiting anything else.
 */
#include <U3DSchema_LineSetContinuation.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LineSetContinuation::~U3DSchema_LineSetContinuation() = default;

void U3DSchema_LineSetContinuation::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
