/*
 * Enters the node as a base entity, not as a U3DSchema_Node, and walks its five child pointers in
 * declaration order unless VisitEnter returns false.
 */
#include <U3DSchema_ViewNode.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ViewNode::~U3DSchema_ViewNode() = default;

void U3DSchema_ViewNode::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChild(viewClipping, visitor);
    AcceptChild(viewProjection, visitor);
    AcceptChild(viewPort, visitor);
    AcceptChild(backdrop, visitor);
    AcceptChild(overlay, visitor);
}

} // namespace internal
} // namespace quelt
