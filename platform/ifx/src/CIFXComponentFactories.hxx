#ifndef QUELTIFX_CIFXCOMPONENTFACTORIES_HXX
#define QUELTIFX_CIFXCOMPONENTFACTORIES_HXX

#include <IFXGUID.hxx>
#include <IFXResult.hxx>

// Factories of the built-in components, each creating one new object and asking it for an
// interface (see IFXCreateInstance).
IFXResult CIFXCoreServices_Factory(const IFXGUID& interfaceId, void** out);
IFXResult CIFXGroup_Factory(const IFXGUID& interfaceId, void** out);
IFXResult CIFXModel_Factory(const IFXGUID& interfaceId, void** out);
IFXResult CIFXAuthorMesh_Factory(const IFXGUID& interfaceId, void** out);
IFXResult CIFXAuthorGeomCompiler_Factory(const IFXGUID& interfaceId, void** out);
IFXResult CIFXAuthorCLODResource_Factory(const IFXGUID& interfaceId, void** out);
IFXResult CIFXWriteManager_Factory(const IFXGUID& interfaceId, void** out);
IFXResult CIFXStdioWriteBuffer_Factory(const IFXGUID& interfaceId, void** out);

#endif
