/*
 * Visits the texture coordinate difference as a leaf, ending after the single VisitEnter call on
 * the base type.
 */
#include <U3DSchema_NewTexCoord.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewTexCoord::~U3DSchema_NewTexCoord() = default;

void U3DSchema_NewTexCoord::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
