#ifndef QUELTU3D_U3DSCHEMA_BONEROTATIONCONSTRAINTS_HXX
#define QUELTU3D_U3DSCHEMA_BONEROTATIONCONSTRAINTS_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// Rotation limits of a bone. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_BoneRotationConstraints : public U3DSchema_BaseEntity
{
public:
    U3DSchema_BoneRotationConstraints() = default;
    ~U3DSchema_BoneRotationConstraints() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    float minimumX = 0.0f;
    float maximumX = 0.0f;
    float minimumY = 0.0f;
    float maximumY = 0.0f;
    float minimumZ = 0.0f;
    float maximumZ = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
