/*
 * Visits the counts record as a leaf: a visitor gets one VisitEnter call for all the counts
 * together.
 */
#include <U3DSchema_PointSetDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_PointSetDescription::~U3DSchema_PointSetDescription() = default;

void U3DSchema_PointSetDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
