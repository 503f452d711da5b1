#include "CIFXNodeBase.hxx"

#include <IFXIdentifiers.hxx>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

template <typename T>
using IFXPointerSet = std::unordered_set<T, std::hash<T>, std::equal_to<T>, IFXAllocator<T>>;

} // namespace

CIFXNodeBase::~CIFXNodeBase()
{
    if (laterParentMatrix) {
        IFXAllocator<IFXMatrix4x4>().deallocate(laterParentMatrix, 1);
    }
    for (const ParentLink& link : parents) {
        link.node->children.EraseFirst(this);
    }
    for (CIFXNodeBase* child : children) {
        child->parents.RemoveIf([this](const ParentLink& l) { return l.node == this; });
    }
}

namespace {

// Asked only inside the layer: answers the node object itself.
constexpr IFXGUID IID_CIFXNodeBase = {0x5E0C47A1, 0x2B9D, 0x4C6E, {0x9A, 0x31, 0x7F, 0x02, 0xD4, 0x8B, 0x16, 0xE3}};

} // namespace

CIFXNodeBase* CIFXNodeBase::FromInterface(IFXUnknown* object)
{
    void* node = nullptr;
    if (!object || IFXFailed(object->QueryInterface(IID_CIFXNodeBase, &node))) {
        return nullptr;
    }
    CIFXNodeBase* result = static_cast<CIFXNodeBase*>(node);
    result->Release(); // the caller's reference to the object keeps it
    return result;
}

IFXResult CIFXNodeBase::QueryNodeInterface(const IFXGUID& interfaceId, void** out)
{
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXNode) {
        return Hand(static_cast<IFXNode*>(this), out);
    }
    if (interfaceId == IID_IFXMarker) {
        return Hand(static_cast<IFXMarker*>(this), out);
    }
    if (interfaceId == IID_CIFXNodeBase) {
        return Hand(this, out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

namespace {

// Each ancestor walk takes a fresh mark, so that no walk has to clear the marks of the one before.
std::atomic<std::uint64_t> lastWalkMark{0};

} // namespace

bool CIFXNodeBase::IsAncestorOrSelf(const CIFXNodeBase* candidate) const
{
    // Two walks in step: up from this node over its ancestors, down from the candidate over its
    // descendants. The candidate is an ancestor exactly when the walks meet, and each walk alone
    // would find the meeting if it ran to its end; so the answer is known as soon as either ends,
    // after about twice the smaller of the two sets. (A part's group node with its one model node
    // attached under a deep parent costs two steps, not the depth.) The hierarchy is acyclic;
    // the marks keep shared nodes from being walked twice and tell the walks apart. Their stacks
    // are kept per thread and reused, so that a walk allocates only when it goes wider than
    // every walk before it on that thread.
    thread_local std::vector<const CIFXNodeBase*> upward;
    thread_local std::vector<const CIFXNodeBase*> downward;
    const std::uint64_t upMark = lastWalkMark.fetch_add(2, std::memory_order_relaxed) + 1;
    const std::uint64_t downMark = upMark + 1;
    upward.assign(1, this);
    walkMark = upMark;
    if (candidate == this) {
        return true;
    }
    downward.assign(1, candidate);
    candidate->walkMark = downMark;
    while (!upward.empty() && !downward.empty()) {
        const CIFXNodeBase* up = upward.back();
        upward.pop_back();
        for (const ParentLink& link : up->parents) {
            if (link.node->walkMark == downMark) {
                return true;
            }
            if (link.node->walkMark != upMark) {
                link.node->walkMark = upMark;
                upward.push_back(link.node);
            }
        }
        const CIFXNodeBase* down = downward.back();
        downward.pop_back();
        for (const CIFXNodeBase* child : down->children) {
            if (child->walkMark == upMark) {
                return true;
            }
            if (child->walkMark != downMark) {
                child->walkMark = downMark;
                downward.push_back(child);
            }
        }
    }
    return false;
}

IFXResult CIFXNodeBase::AddParent(IFXNode* parent)
{
    if (!parent) {
        return IFX_E_INVALID_POINTER;
    }
    CIFXNodeBase* parentNode = FromInterface(parent);
    if (!parentNode) {
        return IFX_E_INVALID_ARGUMENT;
    }
    try {
        // Only a node that has children can close a loop: the new parent would have to lie below it.
        // Nodes are mostly attached before anything is attached to them, and then nothing is walked.
        if ((parentNode == this || !children.empty()) && parentNode->IsAncestorOrSelf(this)) {
            return IFX_E_CYCLE;
        }
        parents.ReserveOneMore();
        parentNode->children.ReserveOneMore();
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
    parents.PushBack(ParentLink{parentNode, NextParentMatrix()});
    parentNode->children.PushBack(this);
    if (laterParentMatrix) {
        laterParentMatrix->MakeIdentity();
    }
    return IFX_OK;
}

std::uint32_t CIFXNodeBase::GetNumberOfParents() const
{
    return static_cast<std::uint32_t>(parents.size());
}

IFXResult CIFXNodeBase::GetParent(std::uint32_t index, IFXNode** parent)
{
    if (!parent) {
        return IFX_E_INVALID_POINTER;
    }
    *parent = nullptr;
    if (index >= parents.size()) {
        return IFX_E_INVALID_RANGE;
    }
    return parents[index].node->QueryInterface(IID_IFXNode, reinterpret_cast<void**>(parent));
}

std::uint32_t CIFXNodeBase::GetNumberOfChildren(bool allDescendants) const
{
    if (!allDescendants) {
        return static_cast<std::uint32_t>(children.size());
    }
    try {
        IFXArray<const CIFXNodeBase*> pending(children.begin(), children.end());
        IFXPointerSet<const CIFXNodeBase*> visited;
        while (!pending.empty()) {
            const CIFXNodeBase* node = pending.back();
            pending.pop_back();
            if (visited.insert(node).second) {
                pending.insert(pending.end(), node->children.begin(), node->children.end());
            }
        }
        return static_cast<std::uint32_t>(visited.size());
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

IFXResult CIFXNodeBase::GetChild(std::uint32_t index, IFXNode** child)
{
    if (!child) {
        return IFX_E_INVALID_POINTER;
    }
    *child = nullptr;
    if (index >= children.size()) {
        return IFX_E_INVALID_RANGE;
    }
    return children[index]->QueryInterface(IID_IFXNode, reinterpret_cast<void**>(child));
}

IFXResult CIFXNodeBase::GetNumberOfInstances(std::uint32_t* count)
{
    if (!count) {
        return IFX_E_INVALID_POINTER;
    }
    *count = 0;
    try {
        // Post-order over the ancestors: a node's count is the sum of its parents' counts.
        using Memo = std::unordered_map<const CIFXNodeBase*, std::uint32_t,
                                        std::hash<const CIFXNodeBase*>,
                                        std::equal_to<const CIFXNodeBase*>,
                                        IFXAllocator<std::pair<const CIFXNodeBase* const,
                                                               std::uint32_t>>>;
        Memo paths;
        IFXArray<const CIFXNodeBase*> pending{this};
        while (!pending.empty()) {
            const CIFXNodeBase* node = pending.back();
            if (paths.count(node)) {
                pending.pop_back();
                continue;
            }
            bool ready = true;
            for (const ParentLink& link : node->parents) {
                if (!paths.count(link.node)) {
                    pending.push_back(link.node);
                    ready = false;
                }
            }
            if (!ready) {
                continue;
            }
            std::uint64_t sum = node->parents.empty() ? 1 : 0;
            for (const ParentLink& link : node->parents) {
                sum = std::min<std::uint64_t>(sum + paths[link.node], UINT32_MAX);
            }
            paths[node] = static_cast<std::uint32_t>(sum);
            pending.pop_back();
        }
        *count = paths[this];
        return IFX_OK;
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
}

IFXMatrix4x4 CIFXNodeBase::NextParentMatrix() const
{
    if (parents.empty()) {
        return parents.Vacant().matrix;
    }
    return laterParentMatrix ? *laterParentMatrix : IFXMatrix4x4();
}

IFXResult CIFXNodeBase::SetMatrix(std::uint32_t parentIndex, const IFXMatrix4x4& matrix)
{
    if (parentIndex < parents.size()) {
        parents[parentIndex].matrix = matrix;
        return IFX_OK;
    }
    if (parentIndex == 0) {
        parents.Vacant().matrix = matrix;
        return IFX_OK;
    }
    if (parentIndex == parents.size()) {
        if (!laterParentMatrix) {
            try {
                laterParentMatrix = new (IFXAllocator<IFXMatrix4x4>().allocate(1)) IFXMatrix4x4();
            } catch (const std::bad_alloc&) {
                return IFX_E_OUT_OF_MEMORY;
            }
        }
        *laterParentMatrix = matrix;
        return IFX_OK;
    }
    return IFX_E_INVALID_RANGE;
}

IFXResult CIFXNodeBase::GetMatrix(std::uint32_t parentIndex, IFXMatrix4x4& matrix) const
{
    if (parentIndex < parents.size()) {
        matrix = parents[parentIndex].matrix;
        return IFX_OK;
    }
    if (parentIndex == parents.size()) {
        matrix = NextParentMatrix();
        return IFX_OK;
    }
    return IFX_E_INVALID_RANGE;
}
