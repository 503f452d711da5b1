/*
 * Shows a visitor the mesh description and, if VisitEnter returns true, the first shading
 * description; Accept does not walk the rest of shadingDescriptions.
 */
#include <U3DSchema_MaxMeshDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_MaxMeshDescription::~U3DSchema_MaxMeshDescription() = default;

void U3DSchema_MaxMeshDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChild(shadingDescription, visitor);
}

} // namespace internal
} // namespace quelt
