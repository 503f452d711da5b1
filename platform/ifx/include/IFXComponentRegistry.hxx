#ifndef QUELTIFX_IFXCOMPONENTREGISTRY_HXX
#define QUELTIFX_IFXCOMPONENTREGISTRY_HXX

#include <IFXGUID.hxx>
#include <IFXResult.hxx>

#include <cstdint>

// The process-wide registry of the layer's built-in components. It is started and stopped with
// a count: the first Start builds the table, each further Start adds one, each Stop takes one and
// the last destroys the table. All three operations may be called from several threads at once.
class IFXComponentRegistry
{
public:
    static IFXResult Start();
    // IFX_E_NOT_INITIALIZED when the registry is not running.
    static IFXResult Stop();
    static std::uint32_t StartCount();

    // Creates a new component of class `classId` and hands out its interface `interfaceId` with
    // one reference. Failures leave *out null: IFX_E_NOT_INITIALIZED (not running),
    // IFX_E_COMPONENT_NOT_FOUND (unknown class), IFX_E_UNSUPPORTED (the component has no such
    // interface), IFX_E_OUT_OF_MEMORY.
    static IFXResult CreateComponent(const IFXGUID& classId, const IFXGUID& interfaceId, void** out);

    IFXComponentRegistry() = delete;
};

#endif
