/*
 * Lets a visitor enter the render pass and, unless VisitEnter returns false, continue to its fog;
 * the root node is only named.
 */
#include <U3DSchema_RenderInfo.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_RenderInfo::~U3DSchema_RenderInfo() = default;

void U3DSchema_RenderInfo::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChild(fog, visitor);
}

} // namespace internal
} // namespace quelt
