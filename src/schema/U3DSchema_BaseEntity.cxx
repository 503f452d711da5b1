#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

U3DSchema_BaseEntity::~U3DSchema_BaseEntity() = default;

void* U3DSchema_BaseEntity::operator new(std::size_t size)
{
    return Base_AllocateOrThrow(size);
}

void U3DSchema_BaseEntity::operator delete(void* pointer) noexcept
{
    quelt_free(pointer);
}

} // namespace internal
} // namespace quelt
