/*
 * Presents the mesh counts to a visitor as a single entity, with no children to go on to.
 */
#include <U3DSchema_BaseMeshDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_BaseMeshDescription::~U3DSchema_BaseMeshDescription() = default;

void U3DSchema_BaseMeshDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    // The result only decides about descending, so it is dropped here.
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
