/*
 * Visits the declaration block alone; Accept does not pass the visitor to the three descriptions
 * that it can hold.
 */
#include <U3DSchema_PointSetDeclaration.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_PointSetDeclaration::~U3DSchema_PointSetDeclaration() = default;

void U3DSchema_PointSetDeclaration::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
