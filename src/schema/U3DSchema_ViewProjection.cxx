/*
 * Acts as a traversal leaf: the visitor is called once, and the projection array stays inside the
 * entity.
 */
#include <U3DSchema_ViewProjection.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ViewProjection::~U3DSchema_ViewProjection() = default;

void U3DSchema_ViewProjection::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
