/*
 * Owns the scene graph and answers for it. Initialize builds the scene graph and its world and
 * records profile and units, and the getters read that state. A non-null sceneGraph is also the
 * sign of being initialized: it is set after CreateWorld has succeeded, so a failed Initialize
 * leaves the object as it was and may be tried again.
 */
#include "CIFXCoreServices.hxx"

#include "CIFXComponentFactories.hxx"
#include "CIFXSceneGraph.hxx"

#include <new>

CIFXCoreServices::~CIFXCoreServices()
{
    if (sceneGraph) {
        // The objects of the palettes hold references to the scene graph; emptying the palettes
        // gives those back, so the scene graph goes with this last reference unless someone
        // outside still holds it.
        sceneGraph->Shutdown();
        sceneGraph->Release();
    }
}

IFXResult CIFXCoreServices::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXCoreServices) {
        return Hand(static_cast<IFXCoreServices*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXCoreServices::Initialize(std::uint32_t profile, double units)
{
    if (sceneGraph) {
        return IFX_E_ALREADY_INITIALIZED;
    }
    CIFXSceneGraph* created = nullptr;
    try {
        created = new CIFXSceneGraph();
    } catch (...) {
        return IFX_E_OUT_OF_MEMORY;
    }
    // This is the reference the destructor gives back; it is taken first, so the object is held
    // while its world is built.
    created->AddRef();
    const IFXResult result = created->CreateWorld();
    if (IFXFailed(result)) {
        // As in the destructor, the palettes are emptied first, since objects already in them may
        // hold references to the scene graph.
        created->Shutdown();
        created->Release();
        return result;
    }
    sceneGraph = created;
    fileProfile = profile;
    unitsValue = units;
    return IFX_OK;
}

IFXResult CIFXCoreServices::GetSceneGraph(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    *out = nullptr;
    if (!sceneGraph) {
        return IFX_E_NOT_INITIALIZED;
    }
    return sceneGraph->QueryInterface(interfaceId, out);
}

IFXResult CIFXCoreServices::GetProfile(std::uint32_t* profile) const
{
    if (!profile) {
        return IFX_E_INVALID_POINTER;
    }
    *profile = fileProfile;
    // The value is written in either case: before Initialize the caller gets 0 together with the
    // error.
    return sceneGraph ? IFX_OK : IFX_E_NOT_INITIALIZED;
}

IFXResult CIFXCoreServices::GetUnits(double* units) const
{
    if (!units) {
        return IFX_E_INVALID_POINTER;
    }
    *units = unitsValue;
    return sceneGraph ? IFX_OK : IFX_E_NOT_INITIALIZED;
}

IFXResult CIFXCoreServices_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXCoreServices>(interfaceId, out);
}
