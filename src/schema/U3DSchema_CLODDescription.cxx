/*
 * Reports the resolution range to a visitor as one base entity; the visit ends there, whatever
 * VisitEnter returns.
 */
#include <U3DSchema_CLODDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_CLODDescription::~U3DSchema_CLODDescription() = default;

void U3DSchema_CLODDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
