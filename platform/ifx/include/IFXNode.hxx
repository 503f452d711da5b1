#ifndef QUELTIFX_IFXNODE_HXX
#define QUELTIFX_IFXNODE_HXX

#include <IFXMatrix4x4.hxx>
#include <IFXUnknown.hxx>

#include <cstdint>

// A node of the scene hierarchy. A node may have several parents; it keeps one local matrix per
// parent. A new node already holds the matrix of its first parent (the identity), so that matrix
// can be set before the node is attached. Links between nodes do not keep nodes alive (the node
// palette does); a node that goes away unlinks itself from its parents and children.
class IFXNode : public virtual IFXUnknown
{
public:
    // Makes `parent` one more parent of this node. Its local matrix for that parent is the one set
    // in advance for that parent index, else the identity. IFX_E_CYCLE when `parent` is this node
    // or one of its descendants.
    virtual IFXResult AddParent(IFXNode* parent) = 0;
    virtual std::uint32_t GetNumberOfParents() const = 0;
    // A counted reference to parent `index`.
    virtual IFXResult GetParent(std::uint32_t index, IFXNode** parent) = 0;

    // With false, the direct children; with true, every distinct node below this one.
    virtual std::uint32_t GetNumberOfChildren(bool allDescendants) const = 0;
    // A counted reference to direct child `index`, in the order of attachment.
    virtual IFXResult GetChild(std::uint32_t index, IFXNode** child) = 0;

    // Number of placements of this node in the hierarchy: the number of distinct paths from it up
    // to a node without parents (1 for such a node itself). Saturates at 2^32 - 1.
    virtual IFXResult GetNumberOfInstances(std::uint32_t* count) = 0;

    // Local matrix for parent `parentIndex`. Indices up to the parent count are accepted: the one
    // equal to the count is kept for the next parent attached.
    virtual IFXResult SetMatrix(std::uint32_t parentIndex, const IFXMatrix4x4& matrix) = 0;
    virtual IFXResult GetMatrix(std::uint32_t parentIndex, IFXMatrix4x4& matrix) const = 0;
};

#endif
