#ifndef QUELTU3D_U3DMODELG_STRUCTUREDMODEL_HXX
#define QUELTU3D_U3DMODELG_STRUCTUREDMODEL_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_Node.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <unordered_map>

namespace quelt {
namespace internal {

class U3DModelG_ProductStructureVisitorWithConverter;

// The node hierarchy of one decoded file under a synthetic root group node "unnamed". Built by
// U3DModelG_StructuredModelBuilder; read by the product-structure conversion.
class QUELTU3D_EXPORT U3DModelG_StructuredModel
{
public:
    using NodeList = Base_Vector<boost::intrusive_ptr<U3DSchema_Node>>;
    using GroupList = Base_Vector<boost::intrusive_ptr<U3DSchema_GroupNode>>;
    using ChildrenMap = std::unordered_map<const U3DSchema_GroupNode*, NodeList, std::hash<const U3DSchema_GroupNode*>,
                                           std::equal_to<const U3DSchema_GroupNode*>,
                                           Base_Allocator<std::pair<const U3DSchema_GroupNode* const, NodeList>>>;

    boost::intrusive_ptr<U3DSchema_GroupNode> Root() const { return root; }

    // Snapshots: later changes on either side do not reach the other.
    std::shared_ptr<GroupList> GroupNodes() const;
    // No list at all (an empty pointer) for a group without children, except the root, which always has one.
    std::shared_ptr<NodeList> ChildrenNodes(U3DSchema_GroupNode& group) const;

    // Hands the root to the visitor, which walks the hierarchy itself.
    void Accept(U3DModelG_ProductStructureVisitorWithConverter& visitor) const;

private:
    friend class U3DModelG_StructuredModelBuilder;

    ChildrenMap children;
    boost::intrusive_ptr<U3DSchema_GroupNode> root;
    GroupList groupNodes;
};

} // namespace internal
} // namespace quelt

#endif
