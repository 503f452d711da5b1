#include <U3DBase_EntityVisitor.hxx>

#include <Base_Allocator.hxx>

namespace quelt {
namespace internal {

U3DBase_EntityVisitor::~U3DBase_EntityVisitor() = default;

void* U3DBase_EntityVisitor::operator new(std::size_t size)
{
    return Base_AllocateOrThrow(size);
}

void U3DBase_EntityVisitor::operator delete(void* pointer) noexcept
{
    quelt_free(pointer);
}

} // namespace internal
} // namespace quelt
