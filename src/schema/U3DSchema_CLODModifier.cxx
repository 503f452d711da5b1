/*
 * Offers the modifier to a visitor as a childless base entity, so its settings are reached only
 * through the object.
 */
#include <U3DSchema_CLODModifier.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_CLODModifier::~U3DSchema_CLODModifier() = default;

void U3DSchema_CLODModifier::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
