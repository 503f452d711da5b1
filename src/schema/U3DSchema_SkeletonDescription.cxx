/*
 * Enters the skeleton as a base entity and, if VisitEnter returns true, continues with the start
 * joint, end joint and rotation constraints.
 */
#include <U3DSchema_SkeletonDescription.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_SkeletonDescription::~U3DSchema_SkeletonDescription() = default;

void U3DSchema_SkeletonDescription::Accept(U3DBase_EntityVisitor& visitor)
{
    if (!visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this))) {
        return;
    }
    AcceptChild(startJoint, visitor);
    AcceptChild(endJoint, visitor);
    AcceptChild(rotationConstraints, visitor);
}

} // namespace internal
} // namespace quelt
