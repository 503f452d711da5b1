/*
 * Offers only the chain header to a visitor; the nested blocks are separate entities and are not
 * reached from here.
 */
#include <U3DSchema_ModifierChain.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_ModifierChain::~U3DSchema_ModifierChain() = default;

void U3DSchema_ModifierChain::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
