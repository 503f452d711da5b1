/*
 * Component that keeps an author mesh together with its CLOD parameters, taking its reference
 * counting from CIFXComponentBase and building on CIFXMarkerImpl for the marker side.
 */
#ifndef QUELTIFX_CIFXAUTHORCLODRESOURCE_HXX
#define QUELTIFX_CIFXAUTHORCLODRESOURCE_HXX

#include <IFXAuthorCLODResource.hxx>

#include "CIFXComponentBase.hxx"
#include "CIFXMarkerImpl.hxx"

class CIFXAuthorCLODResource final : public CIFXComponentBase,
                                     public CIFXMarkerImpl,
                                     public virtual IFXAuthorCLODResource
{
public:
    ~CIFXAuthorCLODResource() override;

    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;
    IFXResult GetAuthorMesh(IFXAuthorCLODMesh** mesh) override;
    IFXResult SetAuthorMesh(IFXAuthorCLODMesh* mesh) override;
    IFXCLODResourceParams GetParams() const override { return params; }
    IFXResult SetParams(const IFXCLODResourceParams& value) override;

private:
    // Counted reference, null until SetAuthorMesh supplies a mesh and again after it is given
    // null.
    IFXAuthorCLODMesh* authorMesh = nullptr;
    IFXCLODResourceParams params;
};

#endif
