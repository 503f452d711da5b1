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
#include <IFXWriteProgress.hxx>

#include "CIFXComponentFactories.hxx"
#include "CIFXNodeBase.hxx"
#include "CIFXU3DBlockWriter.hxx"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string_view>

namespace {

using Bytes = CIFXU3DBlockWriter::Bytes;

constexpr std::size_t MaxNameBytes = 0xFFFF;
constexpr std::uint32_t DeclarationPriority = 0;
constexpr std::uint32_t ContinuationPriority = 256;
// Node blocks are handed to the write buffer in pieces of about this size.
constexpr std::size_t OutputChunkBytes = 1 << 20;

// Tells the write's progress, when it has one, what the write does.
class ProgressReport
{
public:
    explicit ProgressReport(IFXWriteProgress* writeProgress) : progress(writeProgress) {}

    void Start(std::uint64_t units) const
    {
        if (progress) {
            progress->WriteStarted(units);
        }
    }

    void Done(std::uint64_t units) const
    {
        if (progress && units) {
            progress->UnitsDone(units);
        }
    }

    IFXWriteProgress* Progress() const { return progress; }

private:
    IFXWriteProgress* progress;
};

// Blocks handed to the write buffer in pieces of about OutputChunkBytes: a small file's blocks go
// out at once, a large one's a chunk at a time. Each block counts as done once its chunk is out.
class ChunkedOutput
{
public:
    ChunkedOutput(IFXWriteBuffer& writeBuffer, std::uint64_t totalBytes, const ProgressReport& progressReport)
        : buffer(writeBuffer), report(progressReport)
    {
        chunk.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(totalBytes, OutputChunkBytes + OutputChunkBytes / 4)));
    }

    // Where the next block is appended; BlockAdded follows.
    Bytes& Room() { return chunk; }

    IFXResult BlockAdded()
    {
        ++blocksInChunk;
        return chunk.size() >= OutputChunkBytes ? Flush() : IFX_OK;
    }

    IFXResult Flush()
    {
        if (chunk.empty()) {
            return IFX_OK;
        }
        const IFXResult result = buffer.Write(chunk.data(), chunk.size());
        if (IFXSucceeded(result)) {
            chunk.clear();
            report.Done(blocksInChunk);
            blocksInChunk = 0;
        }
        return result;
    }

private:
    IFXWriteBuffer& buffer;
    const ProgressReport& report;
    Bytes chunk;
    std::uint64_t blocksInChunk = 0;
};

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

// A name of the palette as the file writes it (UTF-8 of at most 65535 bytes), appended to `out`.
IFXResult AppendName(const IFXPalette& palette, std::uint32_t id, IFXString& scratch, IFXArray<char>& out)
{
    const IFXResult result = palette.GetName(id, scratch); // reuses the scratch's room
    if (IFXFailed(result)) {
        return result;
    }
    const std::size_t start = out.size();
    scratch.ToUTF8(out);
    if (out.size() - start > MaxNameBytes) {
        out.resize(start);
        return IFX_E_NAME_TOO_LONG;
    }
    return IFX_OK;
}

// File names of palette entries (UTF-8 of at most 65535 bytes) side by side in one buffer: a
// name is its place there, and views of it stay valid until the next Add.
class NameStore
{
public:
    struct Ref
    {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    IFXResult Add(const IFXPalette& palette, std::uint32_t id, Ref& out)
    {
        const std::size_t start = bytes.size();
        const IFXResult result = AppendName(palette, id, scratch, bytes);
        if (IFXSucceeded(result)) {
            out = Ref{start, bytes.size() - start};
        }
        return result;
    }

    std::string_view View(const Ref& name) const
    {
        return name.length == 0 ? std::string_view() : std::string_view(bytes.data() + name.offset, name.length);
    }

private:
    IFXArray<char> bytes;
    IFXString scratch;
};

bool IsMarked(IFXUnknown* object)
{
    Held<IFXMarker> marker;
    return IFXSucceeded(object->QueryInterface(IID_IFXMarker, marker.ReceiveVoid())) &&
           marker->IsMarked();
}

// The nodes of the node palette, read once: the palette entry that names each node object (the
// world's is entry 0, the empty name), what a model node adds, and the marked ones to write, in
// entry order. A node held by several entries is one node, named after its first entry. Names stay
// in the palette and are encoded when a block needs them, so that the write holds no second copy
// of them. Each node knows its place here for the time of the write (its write slot), so that
// parents are found without a look-up table.
struct NodeTable
{
    struct Node
    {
        const CIFXNodeBase* node = nullptr;
        std::uint32_t nameEntry = 0;
        std::uint32_t visibility = 1;
        std::uint32_t resourceEntry = 0;
        bool marked = false;
        bool placed = false; // already in the order of ParentsFirst
        bool isModel = false;
    };

    explicit NodeTable(std::uint64_t writeMark) : mark(writeMark) {}

    // The node's entry, or null for a node outside the palette.
    Node* Find(const CIFXNodeBase* node)
    {
        const std::uint32_t* slot = node->WriteSlot(mark);
        return slot ? &nodes[*slot] : nullptr;
    }

    const std::uint64_t mark;
    IFXArray<Node> nodes;
    IFXArray<std::uint32_t> marked; // positions in `nodes`
};

// Marks of writes: each write takes its own, so that no slot of an earlier one counts.
std::atomic<std::uint64_t> lastWriteMark{0};

void DescribeModel(IFXNode& node, NodeTable::Node& entry)
{
    Held<IFXModel> model;
    if (IFXFailed(node.QueryInterface(IID_IFXModel, model.ReceiveVoid()))) {
        return;
    }
    entry.isModel = true;
    entry.visibility = model->GetVisibility();
    Held<IFXResourceClient> client;
    if (IFXSucceeded(node.QueryInterface(IID_IFXResourceClient, client.ReceiveVoid()))) {
        entry.resourceEntry = client->GetResourceIndex();
    }
}

IFXResult CollectNodes(IFXPalette& palette, NodeTable& table)
{
    const std::uint32_t count = palette.GetCount();
    table.nodes.reserve(count);
    IFXString scratch;
    for (std::uint32_t id = 0; id < count; ++id) {
        Held<IFXUnknown> object;
        if (IFXFailed(palette.GetEntryObject(id, object.Receive()))) {
            continue;
        }
        CIFXNodeBase* node = CIFXNodeBase::FromInterface(object.Get());
        if (!node || node->WriteSlot(table.mark)) {
            continue;
        }
        if (id != 0) {
            // Every node's name must fit the file, whether or not it is written.
            const IFXResult result = palette.GetName(id, scratch);
            if (IFXFailed(result)) {
                return result;
            }
            if (scratch.UTF8Length() > MaxNameBytes) {
                return IFX_E_NAME_TOO_LONG;
            }
        }
        const std::uint32_t position = static_cast<std::uint32_t>(table.nodes.size());
        node->SetWriteSlot(table.mark, position);
        table.nodes.emplace_back();
        NodeTable::Node& entry = table.nodes.back();
        entry.node = node;
        entry.nameEntry = id;
        if (id != 0 && node->IsMarked()) {
            entry.marked = true;
            DescribeModel(*node, entry);
            table.marked.push_back(position);
        }
    }
    return IFX_OK;
}

// Orders the marked nodes so that every parent that is written comes before its children,
// keeping entry order otherwise (depth-first over the parents, without recursion).
IFXArray<std::uint32_t> ParentsFirst(NodeTable& table)
{
    IFXArray<std::uint32_t> order;
    order.reserve(table.marked.size());
    struct Frame
    {
        std::uint32_t position;
        std::uint32_t nextParent;
    };
    IFXArray<Frame> stack;
    for (const std::uint32_t start : table.marked) {
        if (table.nodes[start].placed) {
            continue;
        }
        table.nodes[start].placed = true; // hierarchy links are acyclic
        stack.push_back(Frame{start, 0});
        while (!stack.empty()) {
            Frame& frame = stack.back();
            const auto& links = table.nodes[frame.position].node->ParentLinks();
            if (frame.nextParent < links.size()) {
                NodeTable::Node* entry = table.Find(links[frame.nextParent++].node);
                if (entry && entry->marked && !entry->placed) {
                    entry->placed = true;
                    stack.push_back(Frame{static_cast<std::uint32_t>(entry - table.nodes.data()), 0});
                }
                continue;
            }
            order.push_back(frame.position);
            stack.pop_back();
        }
    }
    return order;
}

// Fills the block record of a node, reusing the record's room from one node to the next. The
// names in the record are views of the names encoded here for it, and of the resource names kept
// here.
class NodeDescriber
{
public:
    NodeDescriber(NodeTable& nodeTable, IFXPalette& nodePalette, IFXPalette& resourcePalette)
        : table(nodeTable), nodes(nodePalette), resources(resourcePalette), resourceNames(resourcePalette.GetCount())
    {
    }

    IFXResult Describe(std::uint32_t position, CIFXU3DBlockWriter::NodeRecord& record)
    {
        const NodeTable::Node& entry = table.nodes[position];
        names.clear();
        parentNames.clear();
        IFXResult result = AppendNodeName(entry);
        if (IFXFailed(result)) {
            return result;
        }
        record.parents.clear();
        record.isModel = entry.isModel;
        record.resourceName = std::string_view();
        record.visibility = entry.visibility;
        worldEntries.clear();
        for (const CIFXNodeBase::ParentLink& link : entry.node->ParentLinks()) {
            const NodeTable::Node* parent = table.Find(link.node);
            if (!parent) {
                return IFX_E_UNRESOLVED_REFERENCE;
            }
            const std::size_t start = names.size();
            result = AppendNodeName(*parent);
            if (IFXFailed(result)) {
                return result;
            }
            parentNames.push_back(NameSpan{start, names.size() - start});
            // The world's entries (empty names) go last: readers that pair the named parents
            // with the matrices by position then still find each named parent's own matrix.
            (names.size() == start ? worldEntries : record.parents)
                .push_back(CIFXU3DBlockWriter::ParentEntry{std::string_view(), link.matrix});
        }
        // The views are taken once every name is in place, as appending may move the names. The
        // named parents keep their order, and so do the world's entries after them.
        record.name = View(NameSpan{0, parentNames.empty() ? names.size() : parentNames.front().offset});
        std::size_t named = 0;
        for (const NameSpan& span : parentNames) {
            if (span.length != 0) {
                record.parents[named++].name = View(span);
            }
        }
        record.parents.insert(record.parents.end(), worldEntries.begin(), worldEntries.end());
        // Entry 0, or an entry beyond the palette, names no resource: the empty name.
        if (entry.isModel && entry.resourceEntry != 0 && entry.resourceEntry < resourceNames.size()) {
            return ResourceName(entry.resourceEntry, record.resourceName);
        }
        return IFX_OK;
    }

private:
    struct NameSpan
    {
        std::size_t offset;
        std::size_t length;
    };

    std::string_view View(const NameSpan& span) const
    {
        return span.length == 0 ? std::string_view() : std::string_view(names.data() + span.offset, span.length);
    }

    IFXResult AppendNodeName(const NodeTable::Node& node)
    {
        return node.nameEntry == 0 ? IFX_OK : AppendName(nodes, node.nameEntry, scratch, names);
    }

    // Resource names are taken from the palette the first time a node names them.
    IFXResult ResourceName(std::uint32_t entry, std::string_view& name)
    {
        CachedName& cached = resourceNames[entry];
        if (!cached.known) {
            const IFXResult result = resourceNameStore.Add(resources, entry, cached.name);
            if (IFXFailed(result)) {
                return result;
            }
            cached.known = true;
        }
        name = resourceNameStore.View(cached.name);
        return IFX_OK;
    }

    struct CachedName
    {
        NameStore::Ref name;
        bool known = false;
    };

    NodeTable& table;
    IFXPalette& nodes;
    IFXPalette& resources;
    IFXArray<CachedName> resourceNames;
    NameStore resourceNameStore;
    IFXArray<char> names; // the node's own name, then its parents' in link order
    IFXArray<NameSpan> parentNames;
    IFXString scratch;
    IFXArray<CIFXU3DBlockWriter::ParentEntry> worldEntries;
};

// The node blocks in writing order. They are described twice: once to check and size them
// before anything is written, once more to lay each out as it goes to the buffer, so that the
// file never has to be held in memory.
class NodeBlocks
{
public:
    IFXResult Prepare(IFXSceneGraph& sceneGraph)
    {
        IFXResult result = sceneGraph.GetPalette(IFX_PALETTE_NODE, nodes.Receive());
        if (IFXSucceeded(result)) {
            result = sceneGraph.GetPalette(IFX_PALETTE_MODEL_RESOURCE, resources.Receive());
        }
        if (IFXSucceeded(result)) {
            result = CollectNodes(*nodes.Get(), table);
        }
        if (IFXFailed(result)) {
            return result;
        }
        order = ParentsFirst(table);
        describer.emplace(table, *nodes.Get(), *resources.Get());
        for (const std::uint32_t position : order) {
            result = describer->Describe(position, record);
            if (IFXFailed(result)) {
                return result;
            }
            const std::uint64_t size = CIFXU3DBlockWriter::NodeChainSize(record);
            if (size > std::numeric_limits<std::uint32_t>::max()) {
                return IFX_E_BLOCK_TOO_LARGE;
            }
            byteCount += size;
        }
        return IFX_OK;
    }

    std::uint64_t ByteCount() const { return byteCount; }
    std::uint64_t BlockCount() const { return order.size(); }

    // Reports each node block as done when the chunk that holds it has gone to the buffer.
    IFXResult Emit(IFXWriteBuffer& buffer, const ProgressReport& report)
    {
        ChunkedOutput output(buffer, byteCount, report);
        for (const std::uint32_t position : order) {
            IFXResult result = describer->Describe(position, record);
            if (IFXSucceeded(result)) {
                CIFXU3DBlockWriter::AppendNodeChain(output.Room(), record);
                result = output.BlockAdded();
            }
            if (IFXFailed(result)) {
                return result;
            }
        }
        return output.Flush();
    }

private:
    Held<IFXPalette> nodes;
    Held<IFXPalette> resources;
    NodeTable table{lastWriteMark.fetch_add(1, std::memory_order_relaxed) + 1};
    IFXArray<std::uint32_t> order;
    std::optional<NodeDescriber> describer;
    CIFXU3DBlockWriter::NodeRecord record;
    std::uint64_t byteCount = 0;
};

// The resource blocks. The declarations are sized before anything is written and laid out only
// as they go to the buffer, a piece at a time, so that they are never held together; each
// continuation is laid out beforehand as its block header and its data, as its size is known only
// once it is encoded.
struct ResourceBlocks
{
    struct Declared
    {
        // Kept alive by the palette and the resource for the time of the write.
        IFXAuthorCLODResource* resource;
        const IFXAuthorCLODMesh* mesh;
        NameStore::Ref name;
    };

    NameStore names;
    IFXArray<Declared> declared;
    std::uint64_t declarationBytes = 0;
    IFXArray<CIFXU3DBlockWriter::ContinuationBlock> continuations;

    void AppendDeclaration(Bytes& out, const Declared& entry) const
    {
        CIFXU3DBlockWriter::AppendResourceChain(out, names.View(entry.name), *entry.mesh,
                                                entry.resource->GetParams());
    }

    // The declarations were reported as done when laid out.
    IFXResult EmitDeclarations(IFXWriteBuffer& buffer) const
    {
        const ProgressReport reported(nullptr);
        ChunkedOutput output(buffer, declarationBytes, reported);
        for (const Declared& entry : declared) {
            AppendDeclaration(output.Room(), entry);
            const IFXResult result = output.BlockAdded();
            if (IFXFailed(result)) {
                return result;
            }
        }
        return output.Flush();
    }
};

// Whether the resource palette's entry is written: a marked CLOD resource with a mesh.
bool IsWritten(IFXPalette& resources, std::uint32_t id, Held<IFXAuthorCLODResource>& resource,
               Held<IFXAuthorCLODMesh>& mesh)
{
    return IFXSucceeded(resources.GetEntryObjectAs(id, IID_IFXAuthorCLODResource, resource.ReceiveVoid())) &&
           IsMarked(resource.Get()) &&
           IFXSucceeded(resource->GetAuthorMesh(mesh.Receive())); // nothing to write without mesh
}

// The progress units of the resources written: their two blocks and the faces of their meshes.
std::uint64_t ResourceUnits(IFXPalette& resources)
{
    std::uint64_t units = 0;
    const std::uint32_t count = resources.GetCount();
    for (std::uint32_t id = 1; id < count; ++id) {
        Held<IFXAuthorCLODResource> resource;
        Held<IFXAuthorCLODMesh> mesh;
        if (IsWritten(resources, id, resource, mesh)) {
            units += 2 + std::uint64_t(mesh->GetMeshDesc().faceCount);
        }
    }
    return units;
}

// Reports each declaration as done once laid out, and the faces of each mesh as they are coded.
IFXResult LayOutResources(IFXPalette& resources, ResourceBlocks& layout, const ProgressReport& report)
{
    const std::uint32_t count = resources.GetCount();
    for (std::uint32_t id = 1; id < count; ++id) {
        Held<IFXAuthorCLODResource> resource;
        Held<IFXAuthorCLODMesh> mesh;
        if (!IsWritten(resources, id, resource, mesh)) {
            continue;
        }
        NameStore::Ref nameRef;
        IFXResult result = layout.names.Add(resources, id, nameRef);
        if (IFXFailed(result)) {
            return result;
        }
        IFXReserveOneMore(layout.declared);
        layout.declared.push_back(ResourceBlocks::Declared{resource.Get(), mesh.Get(), nameRef});
        layout.declarationBytes += CIFXU3DBlockWriter::ResourceChainSize(layout.names.View(nameRef), *mesh.Get());
        report.Done(1);
        layout.continuations.emplace_back();
        auto& block = layout.continuations.back();
        result = CIFXU3DBlockWriter::BuildBaseMesh(layout.names.View(nameRef), *mesh.Get(), block, report.Progress());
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

void CIFXWriteManager::SetProgress(IFXWriteProgress* writeProgress)
{
    progress = writeProgress;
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
        // Every block is checked and sized before anything is written, so a scene that cannot
        // be encoded leaves the buffer untouched.
        NodeBlocks nodes;
        ResourceBlocks resources;
        Held<IFXPalette> resourcePalette;
        if (optionsMask & (1u << IFX_PALETTE_NODE)) {
            result = nodes.Prepare(*sceneGraph.Get());
        }
        if (IFXSucceeded(result) && (optionsMask & (1u << IFX_PALETTE_MODEL_RESOURCE))) {
            result = sceneGraph->GetPalette(IFX_PALETTE_MODEL_RESOURCE, resourcePalette.Receive());
        }
        if (IFXFailed(result)) {
            return result;
        }
        const ProgressReport report(progress);
        report.Start(nodes.BlockCount() + (resourcePalette ? ResourceUnits(*resourcePalette.Get()) : 0));
        if (resourcePalette) {
            result = LayOutResources(*resourcePalette.Get(), resources, report);
        }
        if (IFXFailed(result)) {
            return result;
        }

        Bytes head;
        Bytes middle;
        CIFXU3DBlockWriter::AppendPriorityUpdate(head, DeclarationPriority);
        CIFXU3DBlockWriter::AppendPriorityUpdate(middle, ContinuationPriority);
        std::uint64_t fileSize = CIFXU3DBlockWriter::FileHeaderSize(profile) + head.size() +
                                 nodes.ByteCount() + resources.declarationBytes + middle.size();
        for (const auto& block : resources.continuations) {
            fileSize += block.frame.size() + block.plain.size() + block.coded.size();
        }
        Bytes header;
        CIFXU3DBlockWriter::AppendFileHeader(header, profile, units, fileSize);
        header.insert(header.end(), head.begin(), head.end());

        result = Emit(*buffer, header);
        if (IFXSucceeded(result)) {
            result = nodes.Emit(*buffer, report);
        }
        if (IFXSucceeded(result)) {
            result = resources.EmitDeclarations(*buffer);
        }
        if (IFXSucceeded(result)) {
            result = Emit(*buffer, middle);
        }
        for (auto& block : resources.continuations) {
            for (const Bytes* part : {&block.frame, &block.plain}) {
                if (IFXSucceeded(result)) {
                    result = Emit(*buffer, *part);
                }
            }
            if (IFXSucceeded(result)) {
                result = Emit(*buffer, block.coded);
            }
            if (IFXSucceeded(result)) {
                report.Done(1);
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
