/*
 * Hands the set of factors to a visitor as one base entity; reading a single factor is left to the
 * visitor.
 */
#include <U3DSchema_InverseQuantization.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_InverseQuantization::~U3DSchema_InverseQuantization() = default;

void U3DSchema_InverseQuantization::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
