#ifndef QUELTU3D_U3DMODELG_PRODUCTSTRUCTUREVISITORWITHCONVERTER_HXX
#define QUELTU3D_U3DMODELG_PRODUCTSTRUCTUREVISITORWITHCONVERTER_HXX

#include <U3D_Export.hxx>

#include <U3DBase_VoidEntityVisitor.hxx>

#include <Base_Allocator.hxx>

#include <memory>
#include <unordered_set>

namespace quelt {
namespace internal {

class U3DModelG_ProductStructureConverter;
class U3DModelG_StructuredModel;
class U3DSchema_GroupNode;
class U3DSchema_ModelNode;

// Walks a structured model from its root, depth first, a group node before its children, and hands every
// node to the converter together with the group node it was reached from.
//
// The walk keeps its own stack instead of recursing, so a deep hierarchy cannot exhaust the call stack.
// A group node already on the current path is not entered again (the file's parent names may form a
// cycle), and a group node reached a second time is placed again but its children are not walked twice.
class QUELTU3D_EXPORT U3DModelG_ProductStructureVisitorWithConverter : public U3DBase_VoidEntityVisitor<0>
{
public:
    U3DModelG_ProductStructureVisitorWithConverter(U3DModelG_ProductStructureConverter& converter,
                                                   const std::shared_ptr<U3DModelG_StructuredModel>& structuredModel);
    ~U3DModelG_ProductStructureVisitorWithConverter() override;

    bool VisitEnter(U3DSchema_ModelNode& node) override;
    bool VisitEnter(U3DSchema_GroupNode& group) override;
    using U3DBase_VoidEntityVisitor<0>::VisitEnter;

private:
    using GroupSet = std::unordered_set<const U3DSchema_GroupNode*, std::hash<const U3DSchema_GroupNode*>,
                                        std::equal_to<const U3DSchema_GroupNode*>,
                                        Base_Allocator<const U3DSchema_GroupNode*>>;

    void Walk(U3DSchema_GroupNode& root);
    const U3DSchema_GroupNode* CurrentParent() const;

    U3DModelG_ProductStructureConverter* converter;
    std::shared_ptr<U3DModelG_StructuredModel> structuredModel;

    struct Frame;
    Base_Vector<Frame>* path = nullptr; // the walk in progress, null between walks
    GroupSet onPath;
    GroupSet entered;
    U3DSchema_GroupNode* groupToEnter = nullptr; // set by a child's VisitEnter, taken by Walk
};

} // namespace internal
} // namespace quelt

#endif
