#ifndef QUELTIFX_IFXMARKER_HXX
#define QUELTIFX_IFXMARKER_HXX

#include <IFXUnknown.hxx>

class IFXSceneGraph;

// Membership of a scene graph and the flag that selects an object for writing.
class IFXMarker : public virtual IFXUnknown
{
public:
    // Binds the object to a scene graph (a counted reference; null unbinds).
    virtual IFXResult SetSceneGraph(IFXSceneGraph* sceneGraph) = 0;
    // A counted reference to the scene graph, or IFX_E_NOT_INITIALIZED when unbound.
    virtual IFXResult GetSceneGraph(IFXSceneGraph** sceneGraph) = 0;

    virtual void SetMarked(bool marked) = 0;
    virtual bool IsMarked() const = 0;
};

#endif
