#ifndef QUELTIFX_IFXSCENEGRAPH_HXX
#define QUELTIFX_IFXSCENEGRAPH_HXX

#include <IFXUnknown.hxx>

#include <cstdint>

class IFXPalette;

// Indices of the scene graph's palettes.
enum IFXPaletteIndex : std::uint32_t
{
    IFX_PALETTE_MATERIAL = 0,
    IFX_PALETTE_MODEL_RESOURCE = 1, // compiled CLOD mesh resources
    IFX_PALETTE_SHADER = 2,
    IFX_PALETTE_TEXTURE = 3,
    IFX_PALETTE_MOTION = 4,
    IFX_PALETTE_NODE = 5,           // entry 0 holds the world node
    IFX_PALETTE_LIGHT_RESOURCE = 6,
    IFX_PALETTE_VIEW_RESOURCE = 7,
    IFX_PALETTE_COUNT = 8
};

// The scene: its palettes. Made by the core services when they are initialised.
class IFXSceneGraph : public virtual IFXUnknown
{
public:
    // A counted reference to palette `index` (IFX_E_INVALID_RANGE beyond IFX_PALETTE_COUNT).
    virtual IFXResult GetPalette(std::uint32_t index, IFXPalette** palette) = 0;
    // Flags every object held by any palette for writing; entries without object are passed over.
    virtual IFXResult MarkAll() = 0;
};

#endif
