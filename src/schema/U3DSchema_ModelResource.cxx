/*
 * Offers the model resource to a visitor without following its three references, so their targets
 * must be visited separately.
 */
#include <U3DSchema_ModelResource.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ModelResource::~U3DSchema_ModelResource() = default;

void U3DSchema_ModelResource::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
