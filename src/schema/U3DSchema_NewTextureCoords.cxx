/*
 * Visits the texture layer and index record as a leaf; neither number is followed to what it
 * refers to.
 */
#include <U3DSchema_NewTextureCoords.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_NewTextureCoords::~U3DSchema_NewTextureCoords() = default;

void U3DSchema_NewTextureCoords::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
