/*
 * Shows the parameters to the visitor as a base entity; the three floats are left for the visitor
 * to read.
 */
#include <U3DSchema_ResourceParameters.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ResourceParameters::~U3DSchema_ResourceParameters() = default;

void U3DSchema_ResourceParameters::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
