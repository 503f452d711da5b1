#include <U3DSchema_BackdropProperties.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_BackdropProperties::~U3DSchema_BackdropProperties() = default;

void U3DSchema_BackdropProperties::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
