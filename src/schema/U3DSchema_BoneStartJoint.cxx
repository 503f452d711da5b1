/*
 * Gives a visitor one call for the start joint, made through the base type, and goes no further
 * down.
 */
#include <U3DSchema_BoneStartJoint.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_BoneStartJoint::~U3DSchema_BoneStartJoint() = default;

void U3DSchema_BoneStartJoint::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
