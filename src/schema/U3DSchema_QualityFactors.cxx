/*
 * Visits the mesh quality factors as a leaf, since three plain numbers leave nothing to descend
 * into after VisitEnter.
 */
#include <U3DSchema_QualityFactors.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_QualityFactors::~U3DSchema_QualityFactors() = default;

void U3DSchema_QualityFactors::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
