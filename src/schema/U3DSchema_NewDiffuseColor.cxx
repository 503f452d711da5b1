/*
 * Visits the colour difference as a leaf: VisitEnter is called once and its result changes nothing
 * here.
 */
#include <U3DSchema_NewDiffuseColor.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewDiffuseColor::~U3DSchema_NewDiffuseColor() = default;

void U3DSchema_NewDiffuseColor::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
