/*
 * Makes the end joint a leaf of the visit: one VisitEnter call, whose result has nothing to
 * control.
 */
#include <U3DSchema_BoneEndJoint.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_BoneEndJoint::~U3DSchema_BoneEndJoint() = default;

void U3DSchema_BoneEndJoint::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
