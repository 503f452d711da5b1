/*
 * Visits the priority update as a leaf; Accept only announces the block and does not apply the new
 * priority.
 */
#include <U3DSchema_PriorityUpdate.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_PriorityUpdate::~U3DSchema_PriorityUpdate() = default;

void U3DSchema_PriorityUpdate::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
