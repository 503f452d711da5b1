/*
 * Visits the new point record as a leaf, so a false result from VisitEnter skips nothing.
 */
#include <U3DSchema_NewPointInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewPointInfo::~U3DSchema_NewPointInfo() = default;

void U3DSchema_NewPointInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
