/*
 * Presents the viewport to the visitor in one base-entity call and ignores the answer, having no
 * children.
 */
#include <U3DSchema_ViewPort.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ViewPort::~U3DSchema_ViewPort() = default;

void U3DSchema_ViewPort::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
