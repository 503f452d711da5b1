/*
 * Builds and tears down the scene that an export fills, and enters nodes in it. The constructor
 * climbs a chain in which each object is obtained through an earlier one: core services, scene
 * graph, node palette, world node. ReleaseAll serves both the destructor and the failed
 * constructor, and one Stop follows it there to pair with the Start. The free functions bind a
 * node to the graph and give it a palette entry; CreateIFXGroupNode does both and leaves the node
 * to its entry.
 */
#include <U3DBase_WModel.hxx>

#include <U3DBase_IFXRef.hxx>
#include <U3DModelWG_Conversion.hxx>

#include <Base_Allocator.hxx>
#include <Base_Exception.hxx>

#include <IFXComponentRegistry.hxx>
#include <IFXCoreServices.hxx>
#include <IFXIdentifiers.hxx>
#include <IFXMarker.hxx>
#include <IFXNode.hxx>
#include <IFXPalette.hxx>
#include <IFXSceneGraph.hxx>
#include <IFXString.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

namespace {

// The file header of an export carries no units factor: profile 0.
constexpr std::uint32_t theExportProfile = 0;

} // namespace

U3DBase_WModel::U3DBase_WModel(double units)
{
    // A failed start leaves the count as it was (at 0), so the stop below cannot take another
    // scene's start away.
    IFXResult result = IFXComponentRegistry::Start();
    void* created = nullptr;
    if (IFXSucceeded(result)) {
        result = IFXComponentRegistry::CreateComponent(CID_CIFXCoreServices, IID_IFXCoreServices, &created);
    }
    if (IFXSucceeded(result)) {
        coreServices = static_cast<IFXCoreServices*>(created);
        result = coreServices->Initialize(theExportProfile, units);
        // The untyped result stays in a local until the query has succeeded, so a failed step
        // leaves the member null and ReleaseAll passes over it.
        void* graph = nullptr;
        if (IFXSucceeded(coreServices->GetSceneGraph(IID_IFXSceneGraph, &graph))) {
            sceneGraph = static_cast<IFXSceneGraph*>(graph);
            if (IFXSucceeded(sceneGraph->GetPalette(IFX_PALETTE_NODE, &nodePalette))) {
                void* world = nullptr;
                if (IFXSucceeded(nodePalette->GetEntryObjectAs(0, IID_IFXNode, &world))) {
                    worldNode = static_cast<IFXNode*>(world);
                }
            }
        }
    }
    // The world node is the last link of the chain, so this one test catches a failure at any step
    // before it.
    if (!worldNode) {
        // The destructor does not run for a constructor that raises: undo here.
        ReleaseAll();
        IFXComponentRegistry::Stop();
        U3DModelWG_ThrowOnOutOfMemory(result);
        throw Base_Exception(Base_UTF16String("U3D export: the writing library did not create a scene"));
    }
}

U3DBase_WModel::~U3DBase_WModel()
{
    // The references go back before the registry stops, so that no Release reaches an object of a
    // stopped library.
    ReleaseAll();
    IFXComponentRegistry::Stop();
}

void U3DBase_WModel::ReleaseAll() noexcept
{
    // Each pointer is cleared once released, so a second call finds nothing to give back. The core
    // services, through which the others were obtained, go last.
    if (nodePalette) {
        nodePalette->Release();
        nodePalette = nullptr;
    }
    if (worldNode) {
        worldNode->Release();
        worldNode = nullptr;
    }
    if (sceneGraph) {
        sceneGraph->Release();
        sceneGraph = nullptr;
    }
    if (coreServices) {
        coreServices->Release();
        coreServices = nullptr;
    }
}

std::shared_ptr<U3DBase_WModel> U3DBase_WModel::Create(double units)
{
    return std::allocate_shared<U3DBase_WModel>(Base_Allocator<U3DBase_WModel>(), units);
}

void BindToSceneGraph(IFXUnknown* object, IFXSceneGraph* sceneGraph)
{
    // The marker is a counted reference of its own, given back on return. A null object, or one
    // without this interface, is left unbound.
    const U3DBase_IFXRef<IFXMarker> marker = U3DBase_QueryInterface<IFXMarker>(object, IID_IFXMarker);
    if (marker) {
        marker->SetSceneGraph(sceneGraph);
    }
}

void RegisterNodeName(IFXSceneGraph* sceneGraph, IFXNode* node, const Base_UTF16String& name)
{
    if (!sceneGraph) {
        return;
    }
    U3DBase_IFXRef<IFXPalette> palette;
    // Slot() hands over an emptied pointer, so a call that fills in nothing is caught by the null
    // test below.
    sceneGraph->GetPalette(IFX_PALETTE_NODE, palette.Slot());
    if (!palette) {
        return;
    }
    const IFXString paletteName = ToIFXString(name);
    std::uint32_t entryId = 0;
    const IFXResult added = palette->Add(paletteName, &entryId);
    U3DModelWG_ThrowOnOutOfMemory(added);
    if (IFXSucceeded(added)) {
        palette->SetEntryObject(entryId, node);
    }
}

IFXNode* CreateIFXGroupNode(IFXSceneGraph* sceneGraph, const Base_UTF16String& name)
{
    U3DBase_IFXRef<IFXNode> node;
    // The node is filled only when this whole statement ends and the temporary made by Out() is
    // destroyed; it cannot be tested any earlier.
    U3DModelWG_ThrowOnOutOfMemory(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, node.Out()));
    if (!node) {
        return nullptr;
    }
    BindToSceneGraph(node.Get(), sceneGraph);
    RegisterNodeName(sceneGraph, node.Get(), name);
    // From here on the palette entry keeps the node alive; a node that no entry took goes now.
    IFXNode* result = node.Get();
    // Release returns the count that is left. With a palette entry the count falls from, say, 2 to
    // 1 and the pointer stays usable; without one it falls from 1 to 0, and null is returned
    // instead of a dangling pointer. Detach keeps the destructor from releasing a second time.
    const std::uint32_t remaining = node.Detach()->Release();
    return remaining > 0 ? result : nullptr;
}

} // namespace internal
} // namespace quelt
