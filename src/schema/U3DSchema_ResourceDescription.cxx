/*
 * Offers the description to the visitor as a base entity, then walks its three parts in
 * declaration order, unless VisitEnter returns false.
 */
#include <U3DSchema_ResourceDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ResourceDescription::~U3DSchema_ResourceDescription() = default;

void U3DSchema_ResourceDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChild(qualityFactors, visitor);
    AcceptChild(inverseQuantization, visitor);
    AcceptChild(resourceParameters, visitor);
}

} // namespace internal
} // namespace quelt
