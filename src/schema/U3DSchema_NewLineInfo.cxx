/*
 * Visits the new line record as a leaf, with no child entities to descend into after VisitEnter.
 */
#include <U3DSchema_NewLineInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewLineInfo::~U3DSchema_NewLineInfo() = default;

void U3DSchema_NewLineInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
