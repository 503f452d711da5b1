/*
 * Visits the overlay as a leaf; its texture is held by name only, so no texture entity is reached.
 */
#include <U3DSchema_OverlayProperties.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_OverlayProperties::~U3DSchema_OverlayProperties() = default;

void U3DSchema_OverlayProperties::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
