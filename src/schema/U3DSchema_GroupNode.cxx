/*
 * Visits a group node under its own type and creates such nodes on the heap.
 */
#include <U3DSchema_GroupNode.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_GroupNode::~U3DSchema_GroupNode() = default;

void U3DSchema_GroupNode::Accept(U3DBase_EntityVisitor& visitor)
{
    // Without a cast, an overload for group nodes can be chosen.
    visitor.VisitEnter(*this);
}

boost::intrusive_ptr<U3DSchema_GroupNode> NewGroupNodeEntity()
{
    // The handle's constructor takes the first reference.
    return boost::intrusive_ptr<U3DSchema_GroupNode>(new U3DSchema_GroupNode());
}

} // namespace internal
} // namespace quelt
