/*
 * Offers the material to a visitor as a base entity; it holds only values, so VisitEnter's result
 * is unused.
 */
#include <U3DSchema_MaterialResource.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_MaterialResource::~U3DSchema_MaterialResource() = default;

void U3DSchema_MaterialResource::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
