#ifndef QUELTIFX_CIFXSCENEGRAPH_HXX
#define QUELTIFX_CIFXSCENEGRAPH_HXX

#include <IFXSceneGraph.hxx>

#include "CIFXComponentBase.hxx"

class CIFXPalette;

// The palettes of a scene. Made and torn down by its core services.
class CIFXSceneGraph final : public CIFXComponentBase, public virtual IFXSceneGraph
{
public:
    CIFXSceneGraph();
    ~CIFXSceneGraph() override;

    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;
    IFXResult GetPalette(std::uint32_t index, IFXPalette** palette) override;
    IFXResult MarkAll() override;

    // Makes the world node, bound to this scene graph, the object of node palette entry 0.
    IFXResult CreateWorld();
    // Releases every object of every palette.
    void Shutdown();

private:
    CIFXPalette* palettes[IFX_PALETTE_COUNT] = {};
};

#endif
