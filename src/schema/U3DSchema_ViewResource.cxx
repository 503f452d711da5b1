/*
 * Enters the resource as a base entity, then walks the passes vector if VisitEnter returns true;
 * passCount plays no part.
 */
#include <U3DSchema_ViewResource.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ViewResource::~U3DSchema_ViewResource() = default;

void U3DSchema_ViewResource::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChildren(passes, visitor);
}

} // namespace internal
} // namespace quelt
