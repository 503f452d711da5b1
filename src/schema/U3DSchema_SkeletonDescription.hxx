/*
 * Keeps the values of a bone directly in the record, while its joints and rotation constraints are
 * separate entities behind intrusive pointers. Accept walks just those three pointers, so a
 * visitor has to read the plain values from the record itself.
 */
#ifndef QUELTU3D_U3DSCHEMA_SKELETONDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_SKELETONDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_BoneEndJoint.hxx>
#include <U3DSchema_BoneRotationConstraints.hxx>
#include <U3DSchema_BoneStartJoint.hxx>

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

// The skeleton record of a CLOD mesh declaration; created empty and never filled.
class QUELTU3D_EXPORT U3DSchema_SkeletonDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_SkeletonDescription() = default;
    ~U3DSchema_SkeletonDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t boneCount = 0;
    Base_String boneName;
    std::uint32_t boneAttributes = 0;
    float boneLength = 0.0f;
    // The braces zero the elements; a std::array of float without them would start with
    // indeterminate values.
    std::array<float, 3> boneDisplacement{};
    std::array<float, 4> boneOrientation{};
    std::uint32_t boneLinkCount = 0;
    float boneLinkLength = 0.0f;
    // Null by default, like the two pointers below.
    boost::intrusive_ptr<U3DSchema_BoneStartJoint> startJoint;
    boost::intrusive_ptr<U3DSchema_BoneEndJoint> endJoint;
    boost::intrusive_ptr<U3DSchema_BoneRotationConstraints> rotationConstraints;
};

} // namespace internal
} // namespace quelt

#endif
