#ifndef QUELTIFX_CIFXCOMPONENTBASE_HXX
#define QUELTIFX_CIFXCOMPONENTBASE_HXX

#include <IFXIdentifiers.hxx>
#include <IFXUnknown.hxx>

#include <cstddef>
#include <cstdint>

// Reference counting and heap placement shared by every component of the layer. A component
// starts with no reference; its factory hands out the first one through QueryInterface.
class CIFXComponentBase : public virtual IFXUnknown
{
public:
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    // Components live on the layer's heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer) noexcept;

protected:
    CIFXComponentBase() = default;
    ~CIFXComponentBase() override = default;

    // Hands out `instance` as the interface `out` asks for, with a reference.
    template <typename Interface>
    IFXResult Hand(Interface* instance, void** out)
    {
        *out = static_cast<void*>(instance);
        AddRef();
        return IFX_OK;
    }

private:
    std::uint32_t referenceCount = 0;
};

// Creates a component of type T and asks it for `interfaceId`; the new object goes when the
// interface was refused. Memory failure answers IFX_E_OUT_OF_MEMORY.
template <typename T>
IFXResult IFXCreateInstance(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    *out = nullptr;
    T* instance = nullptr;
    try {
        instance = new T();
    } catch (...) {
        return IFX_E_OUT_OF_MEMORY;
    }
    instance->AddRef();
    const IFXResult result = instance->QueryInterface(interfaceId, out);
    instance->Release();
    return result;
}

#endif
