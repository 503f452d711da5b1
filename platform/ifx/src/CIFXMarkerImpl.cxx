/*
 * Keeps a counted reference to the bound scene graph and hands out further references to it.
 */
#include "CIFXMarkerImpl.hxx"

#include <IFXSceneGraph.hxx>

CIFXMarkerImpl::~CIFXMarkerImpl()
{
    if (boundSceneGraph) {
        boundSceneGraph->Release();
    }
}

IFXResult CIFXMarkerImpl::SetSceneGraph(IFXSceneGraph* sceneGraph)
{
    // Taken before the old reference is released, so that binding the same scene graph again
    // cannot destroy it in between.
    if (sceneGraph) {
        sceneGraph->AddRef();
    }
    if (boundSceneGraph) {
        boundSceneGraph->Release();
    }
    boundSceneGraph = sceneGraph;
    return IFX_OK;
}

IFXResult CIFXMarkerImpl::GetSceneGraph(IFXSceneGraph** sceneGraph)
{
    if (!sceneGraph) {
        return IFX_E_INVALID_POINTER;
    }
    *sceneGraph = boundSceneGraph;
    if (!boundSceneGraph) {
        return IFX_E_NOT_INITIALIZED;
    }
    boundSceneGraph->AddRef();
    return IFX_OK;
}
