/*
 * Announces the resource to the visitor as a base entity, with no step into children because it
 * has none.
 */
#include <U3DSchema_TextureResource.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_TextureResource::~U3DSchema_TextureResource() = default;

void U3DSchema_TextureResource::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
