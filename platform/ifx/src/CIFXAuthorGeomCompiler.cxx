/*
 * Turns an author mesh into a new resource that owns its own copy of the mesh. Compile counts the
 * faces with an index outside its array, refuses the mesh or leaves those faces out depending on
 * cleanUp, then copies the rest and passes the quality and normal settings to the resource.
 * SetSceneGraph must have supplied a scene graph first; the compiler keeps a counted reference to
 * it and gives it to each resource it creates.
 */
#include "CIFXAuthorGeomCompiler.hxx"

#include <IFXAuthorCLODMesh.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXMarker.hxx>
#include <IFXSceneGraph.hxx>

#include "CIFXAuthorCLODResource.hxx"
#include "CIFXAuthorMesh.hxx"
#include "CIFXComponentFactories.hxx"

#include <algorithm>
#include <new>

namespace {

// Which index arrays of a mesh its faces must respect, with the counts they index into.
struct FaceIndexCheck
{
    // Null when there is nothing to check, which makes FaceIsValid skip this entry.
    const IFXAuthorFace* faces;
    std::uint32_t count;
};

bool InRange(const IFXAuthorFace& face, std::uint32_t count)
{
    return face.a < count && face.b < count && face.c < count;
}

// True when every index of face f lies inside its array.
bool FaceIsValid(std::uint32_t f, const FaceIndexCheck* checks, std::size_t checkCount,
                 const std::uint32_t* materials, std::uint32_t materialLimit)
{
    for (std::size_t k = 0; k < checkCount; ++k) {
        if (checks[k].faces && !InRange(checks[k].faces[f], checks[k].count)) {
            return false;
        }
    }
    return !materials || materials[f] < materialLimit;
}

} // namespace

CIFXAuthorGeomCompiler::~CIFXAuthorGeomCompiler()
{
    if (sceneGraph) {
        sceneGraph->Release();
    }
}

IFXResult CIFXAuthorGeomCompiler::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXAuthorGeomCompiler) {
        return Hand(static_cast<IFXAuthorGeomCompiler*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXAuthorGeomCompiler::SetSceneGraph(IFXSceneGraph* value)
{
    // Adding before releasing keeps the scene graph alive when the same one is set again.
    if (value) {
        value->AddRef();
    }
    if (sceneGraph) {
        sceneGraph->Release();
    }
    sceneGraph = value;
    return IFX_OK;
}

IFXResult CIFXAuthorGeomCompiler::Compile(const IFXString& /*name*/, IFXAuthorCLODMesh* mesh,
                                          IFXAuthorCLODResource** resource,
                                          std::uint32_t /*options*/,
                                          const IFXAuthorGeomCompileParams* params)
{
    if (!mesh || !resource) {
        return IFX_E_INVALID_POINTER;
    }
    *resource = nullptr;
    if (!sceneGraph) {
        return IFX_E_NOT_INITIALIZED;
    }
    const IFXAuthorGeomCompileParams defaults;
    const IFXAuthorGeomCompileParams& settings = params ? *params : defaults;

    const IFXAuthorMeshDesc desc = mesh->GetMeshDesc();
    if (desc.positionCount == 0 || desc.faceCount == 0 || !mesh->GetPositionFaceArray() ||
        !mesh->GetPositionArray()) {
        return IFX_E_EMPTY_MESH;
    }
    // An attribute with a count of zero gets a null face array, so leftover face indices for it
    // cannot make a face invalid. The position entry is never null here, as the test above has
    // returned already.
    const FaceIndexCheck checks[] = {
        {mesh->GetPositionFaceArray(), desc.positionCount},
        {desc.normalCount ? mesh->GetNormalFaceArray() : nullptr, desc.normalCount},
        {desc.diffuseColorCount ? mesh->GetDiffuseFaceArray() : nullptr, desc.diffuseColorCount},
        {desc.specularColorCount ? mesh->GetSpecularFaceArray() : nullptr, desc.specularColorCount},
        {desc.textureCoordCount ? mesh->GetTexFaceArray() : nullptr, desc.textureCoordCount},
    };
    const std::uint32_t* materials = mesh->GetFaceMaterialArray();
    // A mesh that declares no materials still accepts material index 0: a materialCount of 0 gives
    // a limit of 1, so index 0 passes and index 1 does not.
    const std::uint32_t materialLimit = std::max<std::uint32_t>(desc.materialCount, 1);
    const std::size_t checkCount = sizeof(checks) / sizeof(checks[0]);

    CIFXAuthorMesh* compiled = nullptr;
    CIFXAuthorCLODResource* created = nullptr;
    try {
        // Counting first gives CopyFaces its exact size and spares a fully valid mesh the mask.
        // With 10 faces of which 2 are invalid, the call fails if cleanUp is off; if it is on,
        // keep gets 10 entries, 8 of them true, and 8 faces are copied.
        std::uint32_t invalid = 0;
        for (std::uint32_t f = 0; f < desc.faceCount; ++f) {
            invalid += FaceIsValid(f, checks, checkCount, materials, materialLimit) ? 0 : 1;
        }
        if (invalid > 0 && !settings.cleanUp) {
            return IFX_E_INVALID_RANGE;
        }
        if (invalid == desc.faceCount) {
            return IFX_E_EMPTY_MESH;
        }
        IFXArray<bool> keep;
        if (invalid > 0) {
            keep.resize(desc.faceCount);
            for (std::uint32_t f = 0; f < desc.faceCount; ++f) {
                keep[f] = FaceIsValid(f, checks, checkCount, materials, materialLimit);
            }
        }
        compiled = new CIFXAuthorMesh();
        // Components start with a count of zero. This reference belongs to Compile until the
        // resource holds one too.
        compiled->AddRef();
        compiled->CopyFaces(*mesh, invalid > 0 ? &keep : nullptr, desc.faceCount - invalid);
        created = new CIFXAuthorCLODResource();
        // This reference passes to the caller through *resource.
        created->AddRef();
    } catch (const std::bad_alloc&) {
        // Creating the resource is the last step that can throw, so created is still null here and
        // only the mesh copy may need releasing.
        if (compiled) {
            compiled->Release();
        }
        return IFX_E_OUT_OF_MEMORY;
    }

    IFXCLODResourceParams resourceParams;
    resourceParams.positionQuality = settings.quality[0].quality;
    resourceParams.normalQuality = settings.quality[1].quality;
    resourceParams.texCoordQuality = settings.quality[2].quality;
    resourceParams.normalCrease = settings.normalCrease;
    resourceParams.normalUpdate = settings.normalUpdate;
    resourceParams.normalTolerance = settings.normalTolerance;
    created->SetParams(resourceParams);
    created->SetAuthorMesh(compiled);
    created->SetSceneGraph(sceneGraph);
    // SetAuthorMesh took a reference, so the count falls from 2 to 1 and the resource becomes the
    // sole owner of the copy.
    compiled->Release();
    *resource = created;
    return IFX_OK;
}

IFXResult CIFXAuthorGeomCompiler_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXAuthorGeomCompiler>(interfaceId, out);
}
