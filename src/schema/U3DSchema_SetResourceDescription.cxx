/*
 * Ends the traversal at this entity: Accept makes a single VisitEnter call and does not act on its
 * answer.
 */
#include <U3DSchema_SetResourceDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_SetResourceDescription::~U3DSchema_SetResourceDescription() = default;

void U3DSchema_SetResourceDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
