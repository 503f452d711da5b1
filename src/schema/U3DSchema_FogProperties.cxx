/*
 * Takes a visitor through the fog settings in one step, as a base entity with nothing below it.
 */
#include <U3DSchema_FogProperties.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_FogProperties::~U3DSchema_FogProperties() = default;

void U3DSchema_FogProperties::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
