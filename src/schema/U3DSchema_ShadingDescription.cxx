/*
 * Hands itself to the visitor as a base entity and stops there, since its fields are values, not
 * child entities.
 */
#include <U3DSchema_ShadingDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ShadingDescription::~U3DSchema_ShadingDescription() = default;

void U3DSchema_ShadingDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
