#ifndef QUELTIFX_IFXUNKNOWN_HXX
#define QUELTIFX_IFXUNKNOWN_HXX

#include <IFXGUID.hxx>
#include <IFXResult.hxx>

#include <cstdint>

// Base of every interface of the layer. Objects are reference counted: a new component comes with
// one reference for its creator, QueryInterface adds one for the interface it hands out, and the
// last Release destroys the object. Counts are plain counters: an object is used by one thread at
// a time. Every interface derives virtually from IFXUnknown, so an object has exactly one
// IFXUnknown and any IFXUnknown pointer to it is the same address.
class IFXUnknown
{
public:
    // Adds a reference; answers the new count.
    virtual std::uint32_t AddRef() = 0;
    // Gives back a reference; answers the remaining count. The object is gone when it reaches 0.
    virtual std::uint32_t Release() = 0;
    // Hands out the interface named by `interfaceId` with a reference of its own, or answers
    // IFX_E_UNSUPPORTED and sets *out to null.
    virtual IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) = 0;

protected:
    virtual ~IFXUnknown() = default;
};

#endif
