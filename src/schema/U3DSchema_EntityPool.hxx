#ifndef QUELTU3D_U3DSCHEMA_ENTITYPOOL_HXX
#define QUELTU3D_U3DSCHEMA_ENTITYPOOL_HXX

#include <U3D_Export.hxx>

#include <cstddef>

namespace quelt {
namespace internal {

// Memory for the small entities that a mesh holds by the million (its faces and their corners).
//
// Each thread carves slots of one size class out of blocks taken from quelt_malloc, so an entity costs
// its own size and no heap header, and its allocation is a pointer bump. Slots are not reused: a block
// goes back to the heap when the last entity made in it is released (from any thread), once its thread
// has stopped carving it. A run of carving (one import) takes blocks that grow from a page to 2 MiB;
// EndThreadRun ends the run, so that what the next run makes lies in blocks of its own, and a model
// that one import leaves alive holds only the blocks of that import. A size above MaxSlotSize is
// allocated with quelt_malloc as it is.
class QUELTU3D_EXPORT U3DSchema_EntityPool
{
public:
    static constexpr std::size_t MaxSlotSize = 128;

    // Raises std::bad_alloc when quelt_malloc gives no memory.
    static void* Allocate(std::size_t size);

    // Size is the one given to Allocate.
    static void Release(void* entity, std::size_t size) noexcept;

    // Ends the calling thread's run of carving: no slot of its current blocks is handed out again, and
    // its next blocks start small. Each block then goes back as soon as its entities are all released.
    static void EndThreadRun() noexcept;
};

} // namespace internal
} // namespace quelt

#endif
