/*
 * Makes the entity a traversal leaf: the visitor gets one VisitEnter call, and its result changes
 * nothing here.
 */
#include <U3DSchema_TextureContinuation.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_TextureContinuation::~U3DSchema_TextureContinuation() = default;

void U3DSchema_TextureContinuation::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
