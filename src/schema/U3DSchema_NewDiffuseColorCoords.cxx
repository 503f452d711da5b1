/*
 * Visits the colour index record as a leaf; the cast to the base type selects which VisitEnter
 * overload runs.
 */
#include <U3DSchema_NewDiffuseColorCoords.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewDiffuseColorCoords::~U3DSchema_NewDiffuseColorCoords() = default;

void U3DSchema_NewDiffuseColorCoords::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
