/*
 * Lets a visitor see the rotation limits as one base entity; the six floats are not visited one by
 * one.
 */
#include <U3DSchema_BoneRotationConstraints.hxx>

#include <U3DBase_EntityVisitor.hxx>

namespace quelt {
namespace internal {

U3DSchema_BoneRotationConstraints::~U3DSchema_BoneRotationConstraints() = default;

void U3DSchema_BoneRotationConstraints::Accept(U3DBase_EntityVisitor& visitor)
{
    visitor.VisitEnter(static_cast<U3DSchema_BaseEntity&>(*this));
}

} // namespace internal
} // namespace quelt
