/*
 * Turns a hierarchy of nodes into a sequence of Convert calls, each carrying a node and the group
 * it was reached from. Visiting a group starts Walk when none is running; during a walk the same
 * method only notes the group in groupToEnter, and the loop picks it up once Accept has returned.
 * Model nodes are converted directly inside their visit, with the top frame as parent.
 */
#include <U3DModelG_ProductStructureVisitorWithConverter.hxx>

#include <U3DModelG_ProductStructureConverter.hxx>
#include <U3DModelG_StructuredModel.hxx>

#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_ModelNode.hxx>

namespace quelt {
namespace internal {

// One group node of the current path, with a snapshot of its children and the position reached in it.
struct U3DModelG_ProductStructureVisitorWithConverter::Frame
{
    U3DSchema_GroupNode* group;
    std::shared_ptr<U3DModelG_StructuredModel::NodeList> children;
    std::size_t next;
};

U3DModelG_ProductStructureVisitorWithConverter::U3DModelG_ProductStructureVisitorWithConverter(
    U3DModelG_ProductStructureConverter& converter, const std::shared_ptr<U3DModelG_StructuredModel>& structuredModel)
    : converter(&converter), structuredModel(structuredModel)
{
}

U3DModelG_ProductStructureVisitorWithConverter::~U3DModelG_ProductStructureVisitorWithConverter() = default;

const U3DSchema_GroupNode* U3DModelG_ProductStructureVisitorWithConverter::CurrentParent() const
{
    return path && !path->empty() ? path->back().group : nullptr;
}

bool U3DModelG_ProductStructureVisitorWithConverter::VisitEnter(U3DSchema_ModelNode& node)
{
    converter->Convert(node, CurrentParent());
    return false;
}

bool U3DModelG_ProductStructureVisitorWithConverter::VisitEnter(U3DSchema_GroupNode& group)
{
    if (path) {
        // Reached as a child during a walk: the walk enters it once this call has returned.
        groupToEnter = &group;
        return false;
    }
    Walk(group);
    return false;
}

void U3DModelG_ProductStructureVisitorWithConverter::Walk(U3DSchema_GroupNode& root)
{
    Base_Vector<Frame> frames;
    path = &frames;
    // Declared after frames, so it is destroyed first on every exit, exceptions included: path is
    // null before the stack it points to goes, and the visitor can walk again.
    struct EndOfWalk
    {
        U3DModelG_ProductStructureVisitorWithConverter& visitor;
        ~EndOfWalk()
        {
            visitor.path = nullptr;
            visitor.onPath.clear();
            visitor.entered.clear();
            visitor.groupToEnter = nullptr;
        }
    } endOfWalk{*this};

    U3DSchema_GroupNode* group = &root;
    while (true) {
        if (group) {
            const bool firstVisit = entered.insert(group).second;
            // Must come before the push, while the top frame is still the parent; afterwards
            // CurrentParent would name the group itself.
            converter->Convert(*group, CurrentParent());
            // If groups A and B both list G, G is converted under each, but only the first visit
            // pushes a frame.
            if (firstVisit) {
                frames.push_back(Frame{group, structuredModel->ChildrenNodes(*group), 0});
                onPath.insert(group);
            }
            group = nullptr;
        }
        if (frames.empty()) {
            return;
        }
        Frame& top = frames.back();
        if (!top.children || top.next >= top.children->size()) {
            onPath.erase(top.group);
            frames.pop_back();
            continue;
        }
        U3DSchema_Node* child = (*top.children)[top.next++].get();
        const auto* childGroup = dynamic_cast<const U3DSchema_GroupNode*>(child);
        // For a chain A, B, A the second A is skipped without a Convert call, unlike a group whose
        // frame has already been popped, which is still placed again.
        if (!child || (childGroup && onPath.count(childGroup) != 0)) {
            continue;
        }
        child->Accept(*this);
        // Stays null after a model node, so the loop goes on with the next child.
        group = groupToEnter;
        groupToEnter = nullptr;
    }
}

} // namespace internal
} // namespace quelt
