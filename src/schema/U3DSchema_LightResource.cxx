/*
 * Ends a visit at the light resource: the colour and attenuation vectors hold plain floats, not
 * entities to descend into.
 */
#include <U3DSchema_LightResource.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_LightResource::~U3DSchema_LightResource() = default;

void U3DSchema_LightResource::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
