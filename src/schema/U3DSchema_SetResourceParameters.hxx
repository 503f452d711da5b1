#ifndef QUELTU3D_U3DSCHEMA_SETRESOURCEPARAMETERS_HXX
#define QUELTU3D_U3DSCHEMA_SETRESOURCEPARAMETERS_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// Inverse quantisation of a point or line set. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_SetResourceParameters : public U3DSchema_BaseEntity
{
public:
    U3DSchema_SetResourceParameters() = default;
    ~U3DSchema_SetResourceParameters() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    float positionInverseQuant = 0.0f;
    float normalInverseQuant = 0.0f;
    float textureCoordInverseQuant = 0.0f;
    float diffuseColorInverseQuant = 0.0f;
    float specularColorInverseQuant = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
