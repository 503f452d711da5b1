#include <U3DSchema_BaseCornerInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_BaseCornerInfo::~U3DSchema_BaseCornerInfo() = default;

void U3DSchema_BaseCornerInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
