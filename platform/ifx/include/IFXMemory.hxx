#ifndef QUELTIFX_IFXMEMORY_HXX
#define QUELTIFX_IFXMEMORY_HXX

#include <IFXResult.hxx>

#include <cstddef>

// The layer's heap. All memory of the layer's objects, arrays and strings comes from here. The
// functions start out as the C runtime's malloc, free and realloc; a counter of live blocks lets
// callers check that everything was given back.
using IFXAllocateFunction = void* (*)(std::size_t size);
using IFXDeallocateFunction = void (*)(void* pointer);
using IFXReallocateFunction = void* (*)(void* pointer, std::size_t size);

// Null when memory runs out. A block of size 0 is still a block (counted until it is freed).
void* IFXAllocate(std::size_t size);
// Null is ignored.
void IFXDeallocate(void* pointer);
// Null pointer: like IFXAllocate. Size 0: frees the block and answers null. On failure the old
// block stays valid and null is answered.
void* IFXReallocate(void* pointer, std::size_t size);

// Replaces the three functions. Refused (IFX_E_INVALID_ARGUMENT) for a null function, and
// refused (IFX_E_ALREADY_INITIALIZED) while blocks made by the current functions are alive
// unless the functions stay the same: such blocks would otherwise be freed by a foreign heap.
IFXResult IFXSetMemoryFunctions(IFXAllocateFunction allocate, IFXDeallocateFunction deallocate,
                                IFXReallocateFunction reallocate);
IFXResult IFXGetMemoryFunctions(IFXAllocateFunction* allocate, IFXDeallocateFunction* deallocate,
                                IFXReallocateFunction* reallocate);

// Number of blocks allocated through the functions above and not yet freed.
std::size_t IFXLiveBlockCount();

#endif
