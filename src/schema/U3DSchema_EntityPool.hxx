#ifndef QUELTU3D_U3DSCHEMA_ENTITYPOOL_HXX
#define QUELTU3D_U3DSCHEMA_ENTITYPOOL_HXX

#include <U3D_Export.hxx>

#include <cstddef>

namespace quelt {
namespace internal {

// Memory for the small entities that a mesh holds by the million (its faces and their corners).
//
// Each thread carves slots of one size class out of blocks of 2 MiB taken from quelt_malloc, so an
// entity costs its own size and no heap header, and its allocation is a pointer bump. Slots are not
// reused: a block goes back to the heap when the last entity made in it is released (from any
// thread), which for a decoded mesh is when the mesh is torn down. A size above MaxSlotSize is
// allocated with quelt_malloc as it is.
class QUELTU3D_EXPORT U3DSchema_EntityPool
{
public:
    static constexpr std::size_t MaxSlotSize = 128;

    // Raises std::bad_alloc when quelt_malloc gives no memory.
    static void* Allocate(std::size_t size);

    // Size is the one given to Allocate.
    static void Release(void* entity, std::size_t size) noexcept;
};

} // namespace internal
} // namespace quelt

#endif
