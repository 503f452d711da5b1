#ifndef QUELTU3D_U3DBASE_IFXREF_HXX
#define QUELTU3D_U3DBASE_IFXREF_HXX

#include <IFXUnknown.hxx>

#include <utility>

namespace quelt {
namespace internal {

// Owns one counted reference to an object of the writing library and gives it back when it goes.
// Out() and Slot() hand a place for the library's creation and query calls to fill:
//   registry.CreateComponent(classId, interfaceId, ref.Out());
//   sceneGraph->GetPalette(index, ref.Slot());
template <typename T>
class U3DBase_IFXRef
{
public:
    U3DBase_IFXRef() noexcept = default;
    // Takes over a reference the caller holds.
    explicit U3DBase_IFXRef(T* object) noexcept : myObject(object) {}
    ~U3DBase_IFXRef() { Reset(); }

    U3DBase_IFXRef(const U3DBase_IFXRef&) = delete;
    U3DBase_IFXRef& operator=(const U3DBase_IFXRef&) = delete;
    U3DBase_IFXRef(U3DBase_IFXRef&& other) noexcept : myObject(other.Detach()) {}
    U3DBase_IFXRef& operator=(U3DBase_IFXRef&& other) noexcept
    {
        if (this != &other) {
            Reset();
            myObject = other.Detach();
        }
        return *this;
    }

    T* Get() const noexcept { return myObject; }
    T* operator->() const noexcept { return myObject; }
    explicit operator bool() const noexcept { return myObject != nullptr; }

    void Reset() noexcept
    {
        if (myObject) {
            T* released = myObject;
            myObject = nullptr;
            released->Release();
        }
    }

    // Hands the reference over to the caller.
    T* Detach() noexcept { return std::exchange(myObject, nullptr); }

    // A place for an untyped interface pointer; the pointer is taken over when the call's statement ends.
    class UntypedSlot
    {
    public:
        explicit UntypedSlot(U3DBase_IFXRef& owner) noexcept : myOwner(owner) {}
        ~UntypedSlot() { myOwner.myObject = static_cast<T*>(myRaw); }
        UntypedSlot(const UntypedSlot&) = delete;
        UntypedSlot& operator=(const UntypedSlot&) = delete;
        operator void**() noexcept { return &myRaw; }

    private:
        U3DBase_IFXRef& myOwner;
        void* myRaw = nullptr;
    };

    UntypedSlot Out() noexcept
    {
        Reset();
        return UntypedSlot(*this);
    }

    T** Slot() noexcept
    {
        Reset();
        return &myObject;
    }

private:
    T* myObject = nullptr;
};

// Asks an object for another of its interfaces; empty when it has none.
template <typename Wanted, typename Source>
U3DBase_IFXRef<Wanted> U3DBase_QueryInterface(Source* object, const IFXGUID& interfaceId)
{
    U3DBase_IFXRef<Wanted> wanted;
    if (object) {
        object->QueryInterface(interfaceId, wanted.Out());
    }
    return wanted;
}

} // namespace internal
} // namespace quelt

#endif
