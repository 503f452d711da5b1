#include <U3DSchema_BaseFace.hxx>

#include <U3DBase_EntityVisitor.hxx>
#include <U3DSchema_EntityPool.hxx>

namespace quelt {
namespace internal {

U3DSchema_BaseFace::~U3DSchema_BaseFace() = default;

void* U3DSchema_BaseFace::operator new(std::size_t size)
{
    return U3DSchema_EntityPool::Allocate(size);
}

void U3DSchema_BaseFace::operator delete(void* pointer, std::size_t size) noexcept
{
    U3DSchema_EntityPool::Release(pointer, size);
}

void U3DSchema_BaseFace::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChildren(corners, visitor);
}

} // namespace internal
} // namespace quelt
