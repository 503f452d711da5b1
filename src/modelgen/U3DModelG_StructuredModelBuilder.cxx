/*
 * Builds the child lists of the hierarchy by inverting the parent references of the model's
 * entities. A first pass collects the group nodes that count as valid parents; a second pass files
 * every node under its parents or under a new root. Nodes are shared with the model rather than
 * copied, so re-parenting changes the model's own nodes.
 */
#include <U3DModelG_StructuredModelBuilder.hxx>

#include <U3DModelG_Helper.hxx>

#include <U3DBase_Model.hxx>

#include <unordered_set>

namespace quelt {
namespace internal {

namespace {

using GroupSet = std::unordered_set<const U3DSchema_GroupNode*, std::hash<const U3DSchema_GroupNode*>,
                                    std::equal_to<const U3DSchema_GroupNode*>,
                                    Base_Allocator<const U3DSchema_GroupNode*>>;

// Collected in full before any node is placed, since a node may come earlier in the entities than
// the group it names as parent.
GroupSet BoundGroupNodes(const U3DBase_Model& model)
{
    GroupSet groups;
    for (const U3DBase_Model::EntityHandle& entity : model.entities) {
        if (const auto* group = dynamic_cast<const U3DSchema_GroupNode*>(entity.get())) {
            groups.insert(group);
        }
    }
    return groups;
}

// One unbound parent among several is enough to fail the whole node. An empty list passes, which
// is why Build tests for that case first.
bool HasOnlyBoundParents(const U3DSchema_Node& node, const GroupSet& boundGroups)
{
    for (const U3DSchema_EntityRef<U3DSchema_GroupNode>& parent : node.parents) {
        const U3DSchema_GroupNode* target = U3DSchema_RefTarget(parent);
        if (!target || boundGroups.count(target) == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

// Expects node.parents to be empty, so that the count of 1 matches the list.
void U3DModelG_StructuredModelBuilder::AttachToRoot(U3DModelG_StructuredModel::NodeList& rootChildren,
                                                   U3DSchema_Node& node,
                                                   const boost::intrusive_ptr<U3DSchema_GroupNode>& root)
{
    rootChildren.push_back(boost::intrusive_ptr<U3DSchema_Node>(&node));
    node.parents.push_back(root);
    node.parentCount = 1;
}

std::shared_ptr<U3DModelG_StructuredModel> U3DModelG_StructuredModelBuilder::Build(const U3DBase_Model& model)
{
    auto structured = std::make_shared<U3DModelG_StructuredModel>();
    boost::intrusive_ptr<U3DSchema_GroupNode> root = NewGroupNodeEntity();
    root->name = "unnamed";
    structured->groupNodes.push_back(root);
    // Creates the root's list even if nothing is put in it. The reference stays valid while the
    // loop adds other groups, because an unordered_map does not move its elements when it grows.
    U3DModelG_StructuredModel::NodeList& rootChildren = structured->children[root.get()];

    const GroupSet boundGroups = BoundGroupNodes(model);
    for (const U3DBase_Model::EntityHandle& entity : model.entities) {
        auto* node = dynamic_cast<U3DSchema_Node*>(entity.get());
        if (!node) {
            continue;
        }
        if (node->parents.empty()) {
            AttachToRoot(rootChildren, *node, root);
        } else if (!HasOnlyBoundParents(*node, boundGroups)) {
            // Under the root alone, with the matrix of its first entry.
            node->parents.clear();
            node->parentEntries.clear();
            AttachToRoot(rootChildren, *node, root);
        } else {
            // Repeated parents are kept: parents A, A, B list the node twice under A and once
            // under B, one child entry per placement.
            for (const U3DSchema_EntityRef<U3DSchema_GroupNode>& parent : node->parents) {
                structured->children[U3DSchema_RefTarget(parent)].push_back(boost::intrusive_ptr<U3DSchema_Node>(node));
            }
            // Entries that name the world place the node under the root as well, once each.
            for (std::size_t entry = 0; entry < node->worldEntries.size(); ++entry) {
                rootChildren.push_back(boost::intrusive_ptr<U3DSchema_Node>(node));
            }
        }
        // The list of groups thus starts with the root and then follows the order of the entities.
        if (auto* group = dynamic_cast<U3DSchema_GroupNode*>(node)) {
            structured->groupNodes.push_back(boost::intrusive_ptr<U3DSchema_GroupNode>(group));
        }
    }
    structured->root = root;
    return structured;
}

} // namespace internal
} // namespace quelt
