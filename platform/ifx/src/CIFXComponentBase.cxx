/*
 * Counts references and places components on the layer's heap, turning a null block into
 * std::bad_alloc so that a failed new throws before any constructor runs.
 */
#include "CIFXComponentBase.hxx"

#include <IFXMemory.hxx>

#include <new>

std::uint32_t CIFXComponentBase::AddRef()
{
    return ++referenceCount;
}

std::uint32_t CIFXComponentBase::Release()
{
    // The count is kept in a local because the member no longer exists after delete this.
    const std::uint32_t remaining = --referenceCount;
    if (remaining == 0) {
        delete this;
    }
    return remaining;
}

void* CIFXComponentBase::operator new(std::size_t size)
{
    void* block = IFXAllocate(size);
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

void CIFXComponentBase::operator delete(void* pointer) noexcept
{
    IFXDeallocate(pointer);
}
