#ifndef QUELTCORE_BASE_ALLOCATOR_HXX
#define QUELTCORE_BASE_ALLOCATOR_HXX

#include <cstddef>
#include <limits>
#include <new>
#include <string>
#include <vector>

extern "C" {
// The core's heap. quelt_malloc returns null when memory runs out; callers raise std::bad_alloc.
void* quelt_malloc(std::size_t size);
void quelt_free(void* pointer);
}

namespace quelt {

// Standard allocator adaptor over quelt_malloc / quelt_free.
template <typename T>
class Base_Allocator
{
public:
    using value_type = T;

    Base_Allocator() noexcept = default;
    template <typename U>
    Base_Allocator(const Base_Allocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_alloc();
        }
        void* p = quelt_malloc(n * sizeof(T));
        if (!p) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t) noexcept { quelt_free(p); }

    template <typename U>
    bool operator==(const Base_Allocator<U>&) const noexcept { return true; }
    template <typename U>
    bool operator!=(const Base_Allocator<U>&) const noexcept { return false; }
};

// An 8-bit string and a vector on the core's heap.
using Base_String = std::basic_string<char, std::char_traits<char>, Base_Allocator<char>>;
template <typename T>
using Base_Vector = std::vector<T, Base_Allocator<T>>;

// Allocates with quelt_malloc and raises std::bad_alloc on null.
void* Base_AllocateOrThrow(std::size_t size);

} // namespace quelt

#endif
