/*
 * Gives the visitor a single base-entity call; the two clip distances are not passed separately.
 */
#include <U3DSchema_ViewClipping.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ViewClipping::~U3DSchema_ViewClipping() = default;

void U3DSchema_ViewClipping::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
