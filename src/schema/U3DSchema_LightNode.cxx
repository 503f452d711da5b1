/*
 * Visits a light node as a base entity and then its light resource, which is skipped when
 * VisitEnter returns false.
 */
#include <U3DSchema_LightNode.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LightNode::~U3DSchema_LightNode() = default;

void U3DSchema_LightNode::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChild(resource, visitor);
}

} // namespace internal
} // namespace quelt
