/*
 * Shows a visitor the line set declaration alone; the description handles it holds are not
 * followed, whatever VisitEnter returns.
 */
#include <U3DSchema_LineSetDeclaration.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LineSetDeclaration::~U3DSchema_LineSetDeclaration() = default;

void U3DSchema_LineSetDeclaration::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
