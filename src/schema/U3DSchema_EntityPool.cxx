#include <U3DSchema_EntityPool.hxx>

#include <Base_Allocator.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUELTU3D_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELTU3D_POOL_POISONS 1
#endif
#endif

#ifdef QUELTU3D_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace quelt {
namespace internal {

namespace {

// Slots come in sizes of 16 to MaxSlotSize bytes, in steps of 16.
constexpr std::size_t SlotStep = 16;
constexpr std::size_t SizeClassCount = U3DSchema_EntityPool::MaxSlotSize / SlotStep;

// A block is cut into aligned spans of a page; the header at the start of each span names its block, so a
// released slot finds its block by masking its address. The blocks that one run of carving takes grow
// from one span to MaxSpansPerBlock, doubling, so that a small import holds a few pages and a large one
// takes few blocks; each block has one span more than it uses, for the alignment.
constexpr std::size_t SpanBytes = 4096;
constexpr std::size_t FirstSpansPerBlock = 1;
constexpr std::size_t MaxSpansPerBlock = 512;

constexpr std::size_t BlockBytes(std::size_t spans)
{
    return (spans + 1) * SpanBytes;
}

struct Block
{
    // The slots handed out, added when the thread that carves the block seals it, minus the slots
    // released. Below zero while the block is being carved; the block is freed when it returns to 0
    // after sealing.
    std::atomic<std::int64_t> live{0};
    std::size_t bytes = 0; // as taken from quelt_malloc
};

struct alignas(SlotStep) SpanHeader
{
    Block* block;
};

inline void PoisonSlot(void* slot, std::size_t size) noexcept
{
#ifdef QUELTU3D_POOL_POISONS
    ASAN_POISON_MEMORY_REGION(slot, size);
#else
    (void)slot;
    (void)size;
#endif
}

inline void UnpoisonSlot(void* slot, std::size_t size) noexcept
{
#ifdef QUELTU3D_POOL_POISONS
    ASAN_UNPOISON_MEMORY_REGION(slot, size);
#else
    (void)slot;
    (void)size;
#endif
}

void FreeBlock(Block* block) noexcept
{
    // The block's header sits at the start of the memory that quelt_malloc gave.
    UnpoisonSlot(block, block->bytes);
    block->~Block();
    quelt_free(block);
}

// The block a thread carves slots of one size from.
struct CarvedBlock
{
    Block* block = nullptr;
    char* next = nullptr;       // the next free slot of the current span
    char* spanEnd = nullptr;    // where the current span's last whole slot ends
    char* nextSpan = nullptr;   // the next span not yet started
    char* blockEnd = nullptr;
    std::int64_t handedOut = 0;
    std::size_t nextSpans = FirstSpansPerBlock; // the spans of the next block this run takes

    // Hands the block over to its entities: it goes back when the last of them is released. The next
    // block is still as large as the run has grown to.
    void Seal() noexcept
    {
        if (block && block->live.fetch_add(handedOut, std::memory_order_acq_rel) + handedOut == 0) {
            FreeBlock(block);
        }
        block = nullptr;
        next = spanEnd = nextSpan = blockEnd = nullptr;
        handedOut = 0;
    }

    // Seals the block and starts a new run: no slot of this block is handed out again, and the next
    // block is small again.
    void EndRun() noexcept
    {
        Seal();
        nextSpans = FirstSpansPerBlock;
    }

    void StartBlock()
    {
        const std::size_t bytes = BlockBytes(nextSpans);
        void* raw = quelt_malloc(bytes);
        if (!raw) {
            throw std::bad_alloc();
        }
        block = new (raw) Block();
        block->bytes = bytes;
        handedOut = 0;
        nextSpans = std::min(2 * nextSpans, MaxSpansPerBlock);
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t firstSpan = (address + sizeof(Block) + SpanBytes - 1) & ~std::uintptr_t(SpanBytes - 1);
        nextSpan = reinterpret_cast<char*>(firstSpan);
        blockEnd = static_cast<char*>(raw) + bytes;
        next = spanEnd = nullptr;
    }

    // Moves to the next span of the block, or returns false when the block has none left.
    bool StartSpan(std::size_t slotSize) noexcept
    {
        if (nextSpan + sizeof(SpanHeader) + slotSize > blockEnd) {
            return false;
        }
        new (nextSpan) SpanHeader{block};
        char* const end = std::min(nextSpan + SpanBytes, blockEnd);
        next = nextSpan + sizeof(SpanHeader);
        spanEnd = next + (std::size_t(end - next) / slotSize) * slotSize;
        nextSpan += SpanBytes;
        return true;
    }

    void* Take(std::size_t slotSize)
    {
        if (next == spanEnd) {
            if (!block || !StartSpan(slotSize)) {
                Seal();
                StartBlock();
                StartSpan(slotSize);
            }
        }
        void* slot = next;
        next += slotSize;
        ++handedOut;
        UnpoisonSlot(slot, slotSize);
        return slot;
    }
};

// Every size class of a thread; a thread that ends seals its blocks, which the entities it made
// keep until they are released.
struct ThreadBlocks
{
    std::array<CarvedBlock, SizeClassCount> bySize;

    ~ThreadBlocks() { EndRun(); }

    void EndRun() noexcept
    {
        for (CarvedBlock& carved : bySize) {
            carved.EndRun();
        }
    }
};

thread_local ThreadBlocks theThreadBlocks;

inline std::size_t SizeClassOf(std::size_t size) noexcept
{
    return size == 0 ? 0 : (size - 1) / SlotStep;
}

} // namespace

void* U3DSchema_EntityPool::Allocate(std::size_t size)
{
    if (size > MaxSlotSize) {
        return Base_AllocateOrThrow(size);
    }
    const std::size_t sizeClass = SizeClassOf(size);
    return theThreadBlocks.bySize[sizeClass].Take((sizeClass + 1) * SlotStep);
}

void U3DSchema_EntityPool::EndThreadRun() noexcept
{
    theThreadBlocks.EndRun();
}

void U3DSchema_EntityPool::Release(void* entity, std::size_t size) noexcept
{
    if (!entity) {
        return;
    }
    if (size > MaxSlotSize) {
        quelt_free(entity);
        return;
    }
    PoisonSlot(entity, (SizeClassOf(size) + 1) * SlotStep);
    const std::uintptr_t span = reinterpret_cast<std::uintptr_t>(entity) & ~std::uintptr_t(SpanBytes - 1);
    Block* const block = reinterpret_cast<const SpanHeader*>(span)->block;
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        FreeBlock(block);
    }
}

} // namespace internal
} // namespace quelt
