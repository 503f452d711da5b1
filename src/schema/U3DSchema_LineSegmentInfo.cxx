/*
 * Visits a segment as one base entity; its end points are indices, so no position is reached from
 * here.
 */
#include <U3DSchema_LineSegmentInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LineSegmentInfo::~U3DSchema_LineSegmentInfo() = default;

void U3DSchema_LineSegmentInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
