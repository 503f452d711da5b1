/*
 * Copies the world node's counts and, if asked, looks for an author mesh in the model resource
 * palette. The search goes from palette to entry to resource to mesh, and a missing palette or
 * unsuitable entry ends it with the author mesh left empty. The counts are read first, so they do
 * not depend on that search.
 */
#include <U3DUtility_ModelAnalyzer.hxx>

#include <U3DBase_IFXRef.hxx>
#include <U3DBase_WModel.hxx>

#include <IFXAuthorCLODMesh.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXIdentifiers.hxx>
#include <IFXNode.hxx>
#include <IFXPalette.hxx>
#include <IFXSceneGraph.hxx>

namespace quelt {
namespace internal {

namespace {

// The first resource an export adds to a palette: entry 0 is the palette's own.
constexpr std::uint32_t theFirstAddedEntry = 1;

} // namespace

U3DUtility_ModelAnalyzer::U3DUtility_ModelAnalyzer(U3DBase_WModel& model, bool readAuthorMesh)
{
    IFXNode* world = model.WorldNode();
    numberOfChildren = world->GetNumberOfChildren(false);
    numberOfParents = world->GetNumberOfParents();
    world->GetNumberOfInstances(&numberOfInstances);
    numberOfFlaggedChildren = world->GetNumberOfChildren(true);
    if (readAuthorMesh) {
        ReadFirstAuthorMesh(model);
    }
}

void U3DUtility_ModelAnalyzer::ReadFirstAuthorMesh(U3DBase_WModel& model)
{
    U3DBase_IFXRef<IFXPalette> palette;
    model.SceneGraph()->GetPalette(IFX_PALETTE_MODEL_RESOURCE, palette.Slot());
    if (!palette) {
        return;
    }
    U3DBase_IFXRef<IFXUnknown> entry;
    palette->GetEntryObject(theFirstAddedEntry, entry.Slot());
    // Palette entries come back as plain IFXUnknown, so the entry has to be asked for the CLOD
    // resource interface before its mesh can be fetched.
    const U3DBase_IFXRef<IFXAuthorCLODResource> resource =
        U3DBase_QueryInterface<IFXAuthorCLODResource>(entry.Get(), IID_IFXAuthorCLODResource);
    if (!resource) {
        return;
    }
    U3DBase_IFXRef<IFXAuthorCLODMesh> mesh;
    resource->GetAuthorMesh(mesh.Slot());
    authorMesh = U3DModelWG_AdoptAuthorMesh(mesh.Detach());
}

} // namespace internal
} // namespace quelt
