#include <IFXMemory.hxx>

#include <atomic>
#include <cstdlib>

namespace {

// Set at load to the C runtime's functions (constant initialisation, before any dynamic
// initialiser can allocate).
IFXAllocateFunction allocateFunction = &std::malloc;
IFXDeallocateFunction deallocateFunction = &std::free;
IFXReallocateFunction reallocateFunction = &std::realloc;

// Atomic so that the count stays exact even if objects of separate scenes live on separate
// threads; each object itself is still used by one thread at a time.
std::atomic<std::size_t> liveBlocks{0};

} // namespace

void* IFXAllocate(std::size_t size)
{
    // Size 0 is raised to 1 so that every successful allocation is a distinct, countable block.
    void* block = allocateFunction(size == 0 ? 1 : size);
    if (block) {
        liveBlocks.fetch_add(1, std::memory_order_relaxed);
    }
    return block;
}

void IFXDeallocate(void* pointer)
{
    if (pointer) {
        deallocateFunction(pointer);
        liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    }
}

void* IFXReallocate(void* pointer, std::size_t size)
{
    if (!pointer) {
        return IFXAllocate(size);
    }
    if (size == 0) {
        IFXDeallocate(pointer);
        return nullptr;
    }
    return reallocateFunction(pointer, size);
}

IFXResult IFXSetMemoryFunctions(IFXAllocateFunction allocate, IFXDeallocateFunction deallocate,
                                IFXReallocateFunction reallocate)
{
    if (!allocate || !deallocate || !reallocate) {
        return IFX_E_INVALID_ARGUMENT;
    }
    const bool same = allocate == allocateFunction && deallocate == deallocateFunction &&
                      reallocate == reallocateFunction;
    if (!same && liveBlocks.load(std::memory_order_relaxed) != 0) {
        return IFX_E_ALREADY_INITIALIZED;
    }
    allocateFunction = allocate;
    deallocateFunction = deallocate;
    reallocateFunction = reallocate;
    return IFX_OK;
}

IFXResult IFXGetMemoryFunctions(IFXAllocateFunction* allocate, IFXDeallocateFunction* deallocate,
                                IFXReallocateFunction* reallocate)
{
    if (!allocate || !deallocate || !reallocate) {
        return IFX_E_INVALID_POINTER;
    }
    *allocate = allocateFunction;
    *deallocate = deallocateFunction;
    *reallocate = reallocateFunction;
    return IFX_OK;
}

std::size_t IFXLiveBlockCount()
{
    return liveBlocks.load(std::memory_order_relaxed);
}
