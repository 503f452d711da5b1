/*
 * Gives read access to the finished hierarchy: lists are handed out as fresh copies, and a visitor
 * is started at the root.
 */
#include <U3DModelG_StructuredModel.hxx>

#include <U3DModelG_ProductStructureVisitorWithConverter.hxx>

namespace quelt {
namespace internal {

std::shared_ptr<U3DModelG_StructuredModel::GroupList> U3DModelG_StructuredModel::GroupNodes() const
{
    return std::make_shared<GroupList>(groupNodes);
}

std::shared_ptr<U3DModelG_StructuredModel::NodeList> U3DModelG_StructuredModel::ChildrenNodes(
    U3DSchema_GroupNode& group) const
{
    // Looked up with find, so asking about a childless group adds no entry to the map.
    const auto found = children.find(&group);
    if (found == children.end()) {
        return std::shared_ptr<NodeList>();
    }
    return std::make_shared<NodeList>(found->second);
}

void U3DModelG_StructuredModel::Accept(U3DModelG_ProductStructureVisitorWithConverter& visitor) const
{
    // Without a root the visitor is not called at all.
    if (root) {
        visitor.VisitEnter(*root);
    }
}

} // namespace internal
} // namespace quelt
