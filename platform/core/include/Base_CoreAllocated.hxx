#ifndef QUELTCORE_BASE_COREALLOCATED_HXX
#define QUELTCORE_BASE_COREALLOCATED_HXX

#include <Base_Allocator.hxx>

#include <cstddef>

namespace quelt {

// Base whose objects, when made with new, live on the core's heap (quelt_malloc / quelt_free).
// A null result of quelt_malloc raises std::bad_alloc.
class Base_CoreAllocated
{
public:
    static void* operator new(std::size_t size) { return Base_AllocateOrThrow(size); }
    static void operator delete(void* pointer) noexcept { quelt_free(pointer); }
    static void* operator new[](std::size_t size) { return Base_AllocateOrThrow(size); }
    static void operator delete[](void* pointer) noexcept { quelt_free(pointer); }

protected:
    Base_CoreAllocated() = default;
    ~Base_CoreAllocated() = default;
};

} // namespace quelt

#endif
