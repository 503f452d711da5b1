/*
 * Routes allocation through one malloc and free pair, with a throwing variant on top.
 */
#include <Base_Allocator.hxx>

#include <cstdlib>

extern "C" void* quelt_malloc(std::size_t size)
{
    // malloc(0) may return null, which Base_AllocateOrThrow would take for exhaustion.
    return std::malloc(size == 0 ? 1 : size);
}

extern "C" void quelt_free(void* pointer)
{
    std::free(pointer);
}

namespace quelt {

void* Base_AllocateOrThrow(std::size_t size)
{
    void* p = quelt_malloc(size);
    if (!p) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace quelt
