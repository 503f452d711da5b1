#ifndef QUELTIFX_IFXALLOCATOR_HXX
#define QUELTIFX_IFXALLOCATOR_HXX

#include <IFXMemory.hxx>

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

// Standard allocator adaptor over the layer's heap. It raises std::bad_alloc when the heap is
// exhausted; interface operations turn that into IFX_E_OUT_OF_MEMORY.
template <typename T>
class IFXAllocator
{
public:
    using value_type = T;

    IFXAllocator() noexcept = default;
    template <typename U>
    IFXAllocator(const IFXAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_alloc();
        }
        void* p = IFXAllocate(n * sizeof(T));
        if (!p) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t) noexcept { IFXDeallocate(p); }

    template <typename U>
    bool operator==(const IFXAllocator<U>&) const noexcept { return true; }
    template <typename U>
    bool operator!=(const IFXAllocator<U>&) const noexcept { return false; }
};

// A growable array on the layer's heap.
template <typename T>
using IFXArray = std::vector<T, IFXAllocator<T>>;

// Makes room for one more element, so that the push_back that follows cannot throw. The array
// grows by doubling: reserving exactly one more would move every element on every addition.
template <typename T>
void IFXReserveOneMore(IFXArray<T>& array)
{
    if (array.size() == array.capacity()) {
        array.reserve(array.empty() ? 4 : 2 * array.size());
    }
}

#endif
