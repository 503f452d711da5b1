/*
 * Visits the specular colour difference as a leaf, through the VisitEnter overload that takes the
 * base entity type.
 */
#include <U3DSchema_NewSpecularColor.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewSpecularColor::~U3DSchema_NewSpecularColor() = default;

void U3DSchema_NewSpecularColor::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
