#ifndef QUELTIFX_CIFXMARKERIMPL_HXX
#define QUELTIFX_CIFXMARKERIMPL_HXX

#include <IFXMarker.hxx>

// IFXMarker for components: a counted reference to the scene graph and the write flag. The
// reference does not keep the scene alive as a cycle: the core services empty the palettes when
// they go, which releases the objects and with them their references.
class CIFXMarkerImpl : public virtual IFXMarker
{
public:
    IFXResult SetSceneGraph(IFXSceneGraph* sceneGraph) override;
    IFXResult GetSceneGraph(IFXSceneGraph** sceneGraph) override;
    void SetMarked(bool marked) override { isMarked = marked; }
    bool IsMarked() const override { return isMarked; }

protected:
    CIFXMarkerImpl() = default;
    ~CIFXMarkerImpl() override;
    IFXSceneGraph* BoundSceneGraph() const { return boundSceneGraph; }

private:
    IFXSceneGraph* boundSceneGraph = nullptr;
    bool isMarked = false;
};

#endif
