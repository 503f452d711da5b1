#ifndef QUELTIFX_CIFXNODEBASE_HXX
#define QUELTIFX_CIFXNODEBASE_HXX

#include <IFXAllocator.hxx>
#include <IFXNode.hxx>

#include <IFXGUID.hxx>

#include <cstdint>

#include "CIFXComponentBase.hxx"
#include "CIFXMarkerImpl.hxx"
#include "CIFXNodeLinks.hxx"

// The hierarchy links shared by group and model nodes. Links are plain pointers both ways; the
// destructor removes this node from its parents and children so that no link dangles.
class CIFXNodeBase : public CIFXComponentBase, public CIFXMarkerImpl, public virtual IFXNode
{
public:
    IFXResult AddParent(IFXNode* parent) override;
    std::uint32_t GetNumberOfParents() const override;
    IFXResult GetParent(std::uint32_t index, IFXNode** parent) override;
    std::uint32_t GetNumberOfChildren(bool allDescendants) const override;
    IFXResult GetChild(std::uint32_t index, IFXNode** child) override;
    IFXResult GetNumberOfInstances(std::uint32_t* count) override;
    IFXResult SetMatrix(std::uint32_t parentIndex, const IFXMatrix4x4& matrix) override;
    IFXResult GetMatrix(std::uint32_t parentIndex, IFXMatrix4x4& matrix) const override;

    // What the layer itself reads of a node, without interface calls or counted references.
    struct ParentLink
    {
        CIFXNodeBase* node;
        IFXMatrix4x4 matrix;
    };
    const CIFXNodeLinks<ParentLink>& ParentLinks() const { return parents; }

    // The layer's node behind an interface, or null for an object that is not one of its nodes.
    static CIFXNodeBase* FromInterface(IFXUnknown* object);

    // A place the write manager gives the node during one write: the slot reads back only under
    // that write's mark, so marks of earlier writes need no clearing.
    void SetWriteSlot(std::uint64_t mark, std::uint32_t slot) const
    {
        writeMark = mark;
        writeSlot = slot;
    }
    const std::uint32_t* WriteSlot(std::uint64_t mark) const { return writeMark == mark ? &writeSlot : nullptr; }

protected:
    CIFXNodeBase() = default;
    ~CIFXNodeBase() override;
    // Answers the interfaces every node has (IFXUnknown, IFXNode, IFXMarker).
    IFXResult QueryNodeInterface(const IFXGUID& interfaceId, void** out);

private:
    bool IsAncestorOrSelf(const CIFXNodeBase* candidate) const;
    IFXMatrix4x4 NextParentMatrix() const;

    CIFXNodeLinks<ParentLink> parents;
    CIFXNodeLinks<CIFXNodeBase*> children;
    // The matrix for the parent attached next: while there is no parent it waits in the place of the
    // first link; for a further parent it is kept here, made when it is set (null: the identity).
    IFXMatrix4x4* laterParentMatrix = nullptr;
    mutable std::uint64_t walkMark = 0; // the last ancestor walk that reached this node
    mutable std::uint64_t writeMark = 0;
    mutable std::uint32_t writeSlot = 0;
};

#endif
