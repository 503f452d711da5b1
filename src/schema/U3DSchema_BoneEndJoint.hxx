#ifndef QUELTU3D_U3DSCHEMA_BONEENDJOINT_HXX
#define QUELTU3D_U3DSCHEMA_BONEENDJOINT_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// End joint of a bone. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_BoneEndJoint : public U3DSchema_BaseEntity
{
public:
    U3DSchema_BoneEndJoint() = default;
    ~U3DSchema_BoneEndJoint() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    float centerU = 0.0f;
    float centerV = 0.0f;
    float scaleU = 0.0f;
    float scaleV = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
