/*
 * Shows one resolution step to a visitor through the base type; its index and counts lead to no
 * further entities.
 */
#include <U3DSchema_LineDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LineDescription::~U3DSchema_LineDescription() = default;

void U3DSchema_LineDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
