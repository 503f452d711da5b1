/*
 * Gives nodes a default visit that does not follow parent references; a derived node with
 * children, such as the model node, overrides Accept.
 */
#include <U3DSchema_Node.hxx>

#include <U3DBase_EntityVisitor.hxx>
#include <U3DSchema_GroupNode.hxx>

namespace quelt {
namespace internal {

// Defined here, where U3DSchema_GroupNode is complete; the header only forward-declares it.
U3DSchema_Node::U3DSchema_Node() = default;

U3DSchema_Node::~U3DSchema_Node() = default;

void U3DSchema_Node::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
