#include <U3DSchema_BaseCornerInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>
#include <U3DSchema_EntityPool.hxx>

namespace quelt {
namespace internal {

U3DSchema_BaseCornerInfo::~U3DSchema_BaseCornerInfo() = default;

void* U3DSchema_BaseCornerInfo::operator new(std::size_t size)
{
    return U3DSchema_EntityPool::Allocate(size);
}

void U3DSchema_BaseCornerInfo::operator delete(void* pointer, std::size_t size) noexcept
{
    U3DSchema_EntityPool::Release(pointer, size);
}

void U3DSchema_BaseCornerInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
