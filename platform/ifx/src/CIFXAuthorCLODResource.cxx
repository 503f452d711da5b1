/*
 * Holds an author mesh and the parameters that go with it, owning a counted reference to the mesh
 * from SetAuthorMesh until the mesh is replaced or the resource is destroyed.
 */
#include "CIFXAuthorCLODResource.hxx"

#include <IFXAuthorCLODMesh.hxx>

#include "CIFXComponentFactories.hxx"

CIFXAuthorCLODResource::~CIFXAuthorCLODResource()
{
    if (authorMesh) {
        authorMesh->Release();
    }
}

IFXResult CIFXAuthorCLODResource::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXAuthorCLODResource) {
        return Hand(static_cast<IFXAuthorCLODResource*>(this), out);
    }
    if (interfaceId == IID_IFXMarker) {
        return Hand(static_cast<IFXMarker*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

// The caller gets a reference of its own and must release it. With no mesh set, *mesh becomes null
// and the answer is IFX_E_NO_OBJECT.
IFXResult CIFXAuthorCLODResource::GetAuthorMesh(IFXAuthorCLODMesh** mesh)
{
    if (!mesh) {
        return IFX_E_INVALID_POINTER;
    }
    *mesh = authorMesh;
    if (!authorMesh) {
        return IFX_E_NO_OBJECT;
    }
    authorMesh->AddRef();
    return IFX_OK;
}

IFXResult CIFXAuthorCLODResource::SetAuthorMesh(IFXAuthorCLODMesh* mesh)
{
    // The new mesh gains its reference before the old one is given up; otherwise setting the mesh
    // already held, at a count of 1, would destroy it before it is stored again.
    if (mesh) {
        mesh->AddRef();
    }
    if (authorMesh) {
        authorMesh->Release();
    }
    authorMesh = mesh;
    return IFX_OK;
}

IFXResult CIFXAuthorCLODResource::SetParams(const IFXCLODResourceParams& value)
{
    params = value;
    return IFX_OK;
}

IFXResult CIFXAuthorCLODResource_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXAuthorCLODResource>(interfaceId, out);
}
