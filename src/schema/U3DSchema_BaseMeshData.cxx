/*
 * Shows the mesh data to a visitor as a plain base entity, then passes the visitor on to the
 * faces.
 */
#include <U3DSchema_BaseMeshData.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_BaseMeshData::~U3DSchema_BaseMeshData() = default;

void U3DSchema_BaseMeshData::Accept(U3DBase_EntityVisitor& visitor)
{
    // A false result leaves out all faces.
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChildren(faces, visitor);
}

} // namespace internal
} // namespace quelt
