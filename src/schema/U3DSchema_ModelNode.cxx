/*
 * Lets a visitor enter the model node and, only on a true result, go on to its model resource.
 */
#include <U3DSchema_ModelNode.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ModelNode::~U3DSchema_ModelNode() = default;

void U3DSchema_ModelNode::Accept(U3DBase_EntityVisitor& visitor)
{
    // Passed without a cast, so overload resolution sees the node's own type.
    if (!visitor.VisitEnter(*this)) {
        return;
    }
    AcceptChild(resource, visitor);
}

} // namespace internal
} // namespace quelt
