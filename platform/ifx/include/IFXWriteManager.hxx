#ifndef QUELTIFX_IFXWRITEMANAGER_HXX
#define QUELTIFX_IFXWRITEMANAGER_HXX

#include <IFXUnknown.hxx>

#include <cstdint>

class IFXCoreServices;
class IFXWriteBuffer;
class IFXWriteProgress;

// Bit i of a write's options mask selects palette i (see IFXPaletteIndex).
constexpr std::uint32_t IFX_WRITE_ALL = 0xFFFF;

// Encodes a scene as a U3D file.
class IFXWriteManager : public virtual IFXUnknown
{
public:
    // Keeps a reference to the core services; the scene written is their scene graph.
    virtual IFXResult Initialize(IFXCoreServices* coreServices) = 0;

    // The progress told of every following Write, or null (the default) for none.
    virtual void SetProgress(IFXWriteProgress* progress) = 0;

    // Writes the file header and the blocks of every marked object of the selected palettes:
    // node modifier chains (parents first), model resource chains with their CLOD mesh
    // declarations, then the CLOD base mesh continuations. The whole file is encoded before the
    // first byte goes out, so a scene that cannot be written (a name over 65535 bytes of UTF-8,
    // an index outside its array, a parent outside the node palette) writes nothing. The buffer
    // is flushed at the end: a failing write or flush answers a failure code.
    virtual IFXResult Write(IFXWriteBuffer* buffer, std::uint32_t optionsMask) = 0;
};

#endif
