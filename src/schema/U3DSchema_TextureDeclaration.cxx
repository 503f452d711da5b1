/*
 * Lets a visitor see that the declaration is present; with no fields of its own, there is nothing
 * to descend into.
 */
#include <U3DSchema_TextureDeclaration.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_TextureDeclaration::~U3DSchema_TextureDeclaration() = default;

void U3DSchema_TextureDeclaration::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
