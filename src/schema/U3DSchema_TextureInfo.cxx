/*
 * Enters the texture information as a base entity; the texture reference it holds is not followed.
 */
#include <U3DSchema_TextureInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_TextureInfo::~U3DSchema_TextureInfo() = default;

void U3DSchema_TextureInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
