#include "CIFXWriteManager.hxx"

#include <IFXAuthorCLODMesh.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXCoreServices.hxx>
#include <IFXMarker.hxx>
#include <IFXModel.hxx>
#include <IFXNode.hxx>
#include <IFXPalette.hxx>
#include <IFXResourceClient.hxx>
#include <IFXSceneGraph.hxx>
#include <IFXWriteBuffer.hxx>

#include "CIFXComponentFactories.hxx"
#include "CIFXU3DBlockWriter.hxx"

#include <algorithm>
#include <new>
#include <unordered_map>
#include <utility>

namespace {

using Bytes = CIFXU3DBlockWriter::Bytes;
using Name = CIFXU3DBlockWriter::Name;

template <typename Key, typename Value>
using IFXHashMap = std::unordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                      IFXAllocator<std::pair<const Key, Value>>>;

constexpr std::size_t MaxNameBytes = 0xFFFF;
constexpr std::uint32_t DeclarationPriority = 0;
constexpr std::uint32_t ContinuationPriority = 256;

// Holds one counted reference and gives it back when it goes.
template <typename T>
class Held
{
public:
    Held() = default;
    ~Held() { if (pointer) pointer->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T** Receive() { return &pointer; }
    void** ReceiveVoid() { return reinterpret_cast<void**>(&pointer); }
    T* operator->() const { return pointer; }
    T* Get() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }

private:
    T* pointer = nullptr;
};

// A name as the file stores it: UTF-8 of at most 65535 bytes.
IFXResult FileName(const IFXString& name, Name& out)
{
    if (name.UTF8Length() > MaxNameBytes) {
        return IFX_E_NAME_TOO_LONG;
    }
    IFXArray<char> bytes;
    name.ToUTF8(bytes);
    out.assign(bytes.begin(), bytes.end());
    return IFX_OK;
}

IFXResult EntryFileName(IFXPalette& palette, std::uint32_t id, Name& out)
{
    IFXString name;
    const IFXResult result = palette.GetName(id, name);
    return IFXFailed(result) ? result : FileName(name, out);
}

bool IsMarked(IFXUnknown* object)
{
    Held<IFXMarker> marker;
    return IFXSucceeded(object->QueryInterface(IID_IFXMarker, marker.ReceiveVoid())) &&
           marker->IsMarked();
}

// The nodes of the node palette: the file name of each node object (the world's is empty), and
// the marked ones to write, in entry order. A node held by several entries is one node, named
// after its first entry.
struct NodeTable
{
    struct Node
    {
        Name name;
        bool marked = false;
        bool placed = false; // already in the order of ParentsFirst
    };

    IFXHashMap<IFXUnknown*, std::size_t> indexOf; // into `nodes`
    IFXArray<Node> nodes;
    IFXArray<IFXNode*> marked; // not counted: the palette keeps them alive while writing

    // The node's entry, or null for a node outside the palette.
    Node* Find(IFXUnknown* node)
    {
        const auto found = indexOf.find(node);
        return found == indexOf.end() ? nullptr : &nodes[found->second];
    }
};

IFXResult CollectNodes(IFXPalette& palette, NodeTable& table)
{
    const std::uint32_t count = palette.GetCount();
    table.indexOf.reserve(count);
    table.nodes.reserve(count);
    for (std::uint32_t id = 0; id < count; ++id) {
        Held<IFXNode> node;
        if (IFXFailed(palette.GetEntryObjectAs(id, IID_IFXNode, node.ReceiveVoid()))) {
            continue;
        }
        IFXUnknown* identity = node.Get();
        if (!table.indexOf.emplace(identity, table.nodes.size()).second) {
            continue;
        }
        table.nodes.emplace_back();
        NodeTable::Node& entry = table.nodes.back();
        if (id != 0) {
            const IFXResult result = EntryFileName(palette, id, entry.name);
            if (IFXFailed(result)) {
                return result;
            }
        }
        if (id != 0 && IsMarked(identity)) {
            entry.marked = true;
            table.marked.push_back(node.Get());
        }
    }
    return IFX_OK;
}

// Orders the marked nodes so that every parent that is written comes before its children,
// keeping entry order otherwise (depth-first over the parents, without recursion).
IFXArray<IFXNode*> ParentsFirst(NodeTable& table)
{
    IFXArray<IFXNode*> order;
    order.reserve(table.marked.size());
    struct Frame
    {
        IFXNode* node;
        std::uint32_t nextParent;
    };
    IFXArray<Frame> stack;
    for (IFXNode* start : table.marked) {
        NodeTable::Node* startEntry = table.Find(start);
        if (startEntry->placed) {
            continue;
        }
        startEntry->placed = true; // hierarchy links are acyclic
        stack.push_back(Frame{start, 0});
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.nextParent < frame.node->GetNumberOfParents()) {
                Held<IFXNode> parent;
                frame.node->GetParent(frame.nextParent++, parent.Receive());
                NodeTable::Node* entry = parent ? table.Find(parent.Get()) : nullptr;
                if (entry && entry->marked && !entry->placed) {
                    entry->placed = true;
                    stack.push_back(Frame{parent.Get(), 0});
                }
                continue;
            }
            order.push_back(frame.node);
            stack.pop_back();
        }
    }
    return order;
}

IFXResult DescribeNode(IFXNode* node, NodeTable& table, IFXPalette& resources,
                       CIFXU3DBlockWriter::NodeRecord& record)
{
    record.name = table.Find(node)->name;
    const std::uint32_t parentCount = node->GetNumberOfParents();
    for (std::uint32_t i = 0; i < parentCount; ++i) {
        Held<IFXNode> parent;
        IFXResult result = node->GetParent(i, parent.Receive());
        if (IFXFailed(result)) {
            return result;
        }
        const NodeTable::Node* found = table.Find(parent.Get());
        if (!found) {
            return IFX_E_UNRESOLVED_REFERENCE;
        }
        CIFXU3DBlockWriter::ParentEntry entry{found->name, IFXMatrix4x4()};
        result = node->GetMatrix(i, entry.matrix);
        if (IFXFailed(result)) {
            return result;
        }
        record.parents.push_back(std::move(entry));
    }
    // The world's entries (empty names) go last: readers that pair the named parents with the
    // matrices by position then still find each named parent's own matrix.
    std::stable_partition(record.parents.begin(), record.parents.end(),
                          [](const CIFXU3DBlockWriter::ParentEntry& p) { return !p.name.empty(); });

    Held<IFXModel> model;
    if (IFXFailed(node->QueryInterface(IID_IFXModel, model.ReceiveVoid()))) {
        return IFX_OK;
    }
    record.isModel = true;
    record.visibility = model->GetVisibility();
    Held<IFXResourceClient> client;
    if (IFXSucceeded(node->QueryInterface(IID_IFXResourceClient, client.ReceiveVoid()))) {
        const std::uint32_t entry = client->GetResourceIndex();
        // Entry 0, or an entry beyond the palette, names no resource: the empty name.
        if (entry != 0 && entry < resources.GetCount()) {
            return EntryFileName(resources, entry, record.resourceName);
        }
    }
    return IFX_OK;
}

// The blocks of a file, laid out in order: the declarations in one buffer, each continuation
// as its block header and its data.
struct FileLayout
{
    Bytes declarations;
    IFXArray<CIFXU3DBlockWriter::ContinuationBlock> continuations;
};

IFXResult LayOutNodes(IFXSceneGraph& sceneGraph, FileLayout& layout)
{
    Held<IFXPalette> nodes;
    Held<IFXPalette> resources;
    IFXResult result = sceneGraph.GetPalette(IFX_PALETTE_NODE, nodes.Receive());
    if (IFXSucceeded(result)) {
        result = sceneGraph.GetPalette(IFX_PALETTE_MODEL_RESOURCE, resources.Receive());
    }
    NodeTable table;
    if (IFXSucceeded(result)) {
        result = CollectNodes(*nodes.Get(), table);
    }
    if (IFXFailed(result)) {
        return result;
    }
    for (IFXNode* node : ParentsFirst(table)) {
        CIFXU3DBlockWriter::NodeRecord record;
        result = DescribeNode(node, table, *resources.Get(), record);
        if (IFXFailed(result)) {
            return result;
        }
        CIFXU3DBlockWriter::AppendNodeChain(layout.declarations, record);
    }
    return IFX_OK;
}

IFXResult LayOutResources(IFXSceneGraph& sceneGraph, FileLayout& layout)
{
    Held<IFXPalette> resources;
    IFXResult result = sceneGraph.GetPalette(IFX_PALETTE_MODEL_RESOURCE, resources.Receive());
    if (IFXFailed(result)) {
        return result;
    }
    const std::uint32_t count = resources->GetCount();
    for (std::uint32_t id = 1; id < count; ++id) {
        Held<IFXAuthorCLODResource> resource;
        if (IFXFailed(resources->GetEntryObjectAs(id, IID_IFXAuthorCLODResource,
                                                  resource.ReceiveVoid())) ||
            !IsMarked(resource.Get())) {
            continue;
        }
        Held<IFXAuthorCLODMesh> mesh;
        if (IFXFailed(resource->GetAuthorMesh(mesh.Receive()))) {
            continue; // nothing to write for a resource without mesh
        }
        Name name;
        result = EntryFileName(*resources.Get(), id, name);
        if (IFXFailed(result)) {
            return result;
        }
        CIFXU3DBlockWriter::AppendResourceChain(layout.declarations, name, *mesh.Get(),
                                                resource->GetParams());
        layout.continuations.emplace_back();
        auto& block = layout.continuations.back();
        result = CIFXU3DBlockWriter::BuildBaseMesh(name, *mesh.Get(), block);
        if (IFXFailed(result)) {
            return result;
        }
    }
    return IFX_OK;
}

template <typename Data>
IFXResult Emit(IFXWriteBuffer& buffer, const Data& bytes)
{
    return bytes.empty() ? IFX_OK : buffer.Write(bytes.data(), bytes.size());
}

} // namespace

CIFXWriteManager::~CIFXWriteManager()
{
    if (services) {
        services->Release();
    }
}

IFXResult CIFXWriteManager::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXWriteManager) {
        return Hand(static_cast<IFXWriteManager*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXWriteManager::Initialize(IFXCoreServices* coreServices)
{
    if (!coreServices) {
        return IFX_E_INVALID_POINTER;
    }
    coreServices->AddRef();
    if (services) {
        services->Release();
    }
    services = coreServices;
    return IFX_OK;
}

IFXResult CIFXWriteManager::Write(IFXWriteBuffer* buffer, std::uint32_t optionsMask)
{
    if (!buffer) {
        return IFX_E_INVALID_POINTER;
    }
    if (!services) {
        return IFX_E_NOT_INITIALIZED;
    }
    std::uint32_t profile = 0;
    double units = 1.0;
    Held<IFXSceneGraph> sceneGraph;
    IFXResult result = services->GetProfile(&profile);
    if (IFXSucceeded(result)) {
        result = services->GetUnits(&units);
    }
    if (IFXSucceeded(result)) {
        result = services->GetSceneGraph(IID_IFXSceneGraph, sceneGraph.ReceiveVoid());
    }
    if (IFXFailed(result)) {
        return result;
    }

    try {
        // The whole file is laid out before anything is written, so a scene that cannot be
        // encoded leaves the buffer untouched.
        FileLayout layout;
        if (optionsMask & (1u << IFX_PALETTE_NODE)) {
            result = LayOutNodes(*sceneGraph.Get(), layout);
        }
        if (IFXSucceeded(result) && (optionsMask & (1u << IFX_PALETTE_MODEL_RESOURCE))) {
            result = LayOutResources(*sceneGraph.Get(), layout);
        }
        if (IFXFailed(result)) {
            return result;
        }

        Bytes head;
        Bytes middle;
        CIFXU3DBlockWriter::AppendPriorityUpdate(head, DeclarationPriority);
        CIFXU3DBlockWriter::AppendPriorityUpdate(middle, ContinuationPriority);
        std::uint64_t fileSize = CIFXU3DBlockWriter::FileHeaderSize(profile) + head.size() +
                                 layout.declarations.size() + middle.size();
        for (const auto& block : layout.continuations) {
            fileSize += block.frame.size() + block.plain.size() + block.coded.size();
        }
        Bytes header;
        CIFXU3DBlockWriter::AppendFileHeader(header, profile, units, fileSize);
        header.insert(header.end(), head.begin(), head.end());

        result = Emit(*buffer, header);
        if (IFXSucceeded(result)) {
            result = Emit(*buffer, layout.declarations);
        }
        if (IFXSucceeded(result)) {
            result = Emit(*buffer, middle);
        }
        for (auto& block : layout.continuations) {
            for (const Bytes* part : {&block.frame, &block.plain}) {
                if (IFXSucceeded(result)) {
                    result = Emit(*buffer, *part);
                }
            }
            if (IFXSucceeded(result)) {
                result = Emit(*buffer, block.coded);
            }
            block = CIFXU3DBlockWriter::ContinuationBlock(); // written: give it back at once
        }
        if (IFXSucceeded(result)) {
            result = buffer->Flush();
        }
        return result;
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    } catch (...) {
        return IFX_E_UNDEFINED;
    }
}

IFXResult CIFXWriteManager_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXWriteManager>(interfaceId, out);
}
