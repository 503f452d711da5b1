/*
 * Builds one palette per palette index, hands them out by index and runs scene-wide operations
 * over them. The constructor takes one reference on each palette and the destructor gives it back,
 * so the array holds valid pointers in between. CreateWorld fills entry 0 of the node palette,
 * MarkAll visits the objects in the entries, and Shutdown drops those objects while the palettes
 * themselves live on.
 */
#include "CIFXSceneGraph.hxx"

#include <IFXMarker.hxx>
#include <IFXNode.hxx>

#include "CIFXComponentFactories.hxx"
#include "CIFXPalette.hxx"

CIFXSceneGraph::CIFXSceneGraph()
{
    // A destructor does not run for a half-built object: palettes made before a failing one are
    // given back here.
    try {
        // The array starts out all null, so if the third construction throws, the handler releases
        // the first two and skips the rest.
        for (CIFXPalette*& palette : palettes) {
            palette = new CIFXPalette();
            palette->AddRef();
        }
    } catch (...) {
        for (CIFXPalette*& palette : palettes) {
            if (palette) {
                palette->Release();
                palette = nullptr;
            }
        }
        throw;
    }
}

CIFXSceneGraph::~CIFXSceneGraph()
{
    for (CIFXPalette* palette : palettes) {
        if (palette) {
            palette->Release();
        }
    }
}

IFXResult CIFXSceneGraph::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXSceneGraph) {
        return Hand(static_cast<IFXSceneGraph*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXSceneGraph::GetPalette(std::uint32_t index, IFXPalette** palette)
{
    if (!palette) {
        return IFX_E_INVALID_POINTER;
    }
    *palette = nullptr;
    if (index >= IFX_PALETTE_COUNT) {
        return IFX_E_INVALID_RANGE;
    }
    // The caller gets a reference of its own and has to release it.
    palettes[index]->AddRef();
    *palette = palettes[index];
    return IFX_OK;
}

IFXResult CIFXSceneGraph::MarkAll()
{
    for (CIFXPalette* palette : palettes) {
        const std::uint32_t count = palette->GetCount();
        for (std::uint32_t id = 0; id < count; ++id) {
            IFXMarker* marker = nullptr;
            // An entry that cannot supply a marker is skipped, and the result stays IFX_OK.
            if (IFXSucceeded(palette->GetEntryObjectAs(id, IID_IFXMarker,
                                                        reinterpret_cast<void**>(&marker)))) {
                marker->SetMarked(true);
                marker->Release();
            }
        }
    }
    return IFX_OK;
}

IFXResult CIFXSceneGraph::CreateWorld()
{
    IFXNode* world = nullptr;
    IFXResult result = CIFXGroup_Factory(IID_IFXNode, reinterpret_cast<void**>(&world));
    if (IFXFailed(result)) {
        return result;
    }
    IFXMarker* marker = nullptr;
    result = world->QueryInterface(IID_IFXMarker, reinterpret_cast<void**>(&marker));
    if (IFXSucceeded(result)) {
        // The node is bound to this scene graph before the palette receives it.
        marker->SetSceneGraph(this);
        marker->Release();
        result = palettes[IFX_PALETTE_NODE]->SetEntryObject(0, world);
    }
    // Drops the local reference on success and failure alike; if the marker query failed, the
    // palette never received the node.
    world->Release();
    return result;
}

void CIFXSceneGraph::Shutdown()
{
    for (CIFXPalette* palette : palettes) {
        palette->ReleaseObjects();
    }
}
