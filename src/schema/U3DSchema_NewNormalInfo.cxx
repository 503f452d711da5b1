/*
 * Visits the normal difference as a leaf; a visitor receives it as a base entity, not under its
 * own type.
 */
#include <U3DSchema_NewNormalInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewNormalInfo::~U3DSchema_NewNormalInfo() = default;

void U3DSchema_NewNormalInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
