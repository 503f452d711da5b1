/*
 * Visits the point set's quality factors as a leaf, calling VisitEnter once on the base type and
 * ignoring its result.
 */
#include <U3DSchema_PointSetResourceDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_PointSetResourceDescription::~U3DSchema_PointSetResourceDescription() = default;

void U3DSchema_PointSetResourceDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
