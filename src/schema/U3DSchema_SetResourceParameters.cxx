/*
 * Reports itself once to the visitor through the base-entity overload; its plain float fields give
 * the traversal nothing to descend into.
 */
#include <U3DSchema_SetResourceParameters.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_SetResourceParameters::~U3DSchema_SetResourceParameters() = default;

void U3DSchema_SetResourceParameters::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
