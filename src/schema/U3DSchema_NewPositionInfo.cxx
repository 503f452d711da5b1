/*
 * Visits the new position as a leaf; its split index and difference are plain values, not entities
 * to walk.
 */
#include <U3DSchema_NewPositionInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewPositionInfo::~U3DSchema_NewPositionInfo() = default;

void U3DSchema_NewPositionInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
