/*
 * Visits the point set step as a leaf; its counts are plain numbers and lead to no further
 * entities.
 */
#include <U3DSchema_PointDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_PointDescription::~U3DSchema_PointDescription() = default;

void U3DSchema_PointDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
