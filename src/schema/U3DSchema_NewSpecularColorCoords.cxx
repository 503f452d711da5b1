/*
 * Visits the specular colour index record as a leaf: one VisitEnter call on the base type, with
 * the result unused.
 */
#include <U3DSchema_NewSpecularColorCoords.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewSpecularColorCoords::~U3DSchema_NewSpecularColorCoords() = default;

void U3DSchema_NewSpecularColorCoords::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
