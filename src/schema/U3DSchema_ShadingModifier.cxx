/*
 * Passes itself uncast, so overload resolution sees the concrete type; the shader references are
 * not walked here.
 */
#include <U3DSchema_ShadingModifier.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ShadingModifier::~U3DSchema_ShadingModifier() = default;

void U3DSchema_ShadingModifier::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(*this);
}

} // namespace internal
} // namespace quelt
