/*
 * Passes the seven line set counts to a visitor as one base entity, with no lower level to enter.
 */
#include <U3DSchema_LineSetDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LineSetDescription::~U3DSchema_LineSetDescription() = default;

void U3DSchema_LineSetDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
