/*
 * Stores one separate float factor for each kind of vertex value, and is visited as a single
 * entity without children.
 */
#ifndef QUELTU3D_U3DSCHEMA_INVERSEQUANTIZATION_HXX
#define QUELTU3D_U3DSCHEMA_INVERSEQUANTIZATION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// Inverse quantisation factors of a CLOD mesh resource.
class QUELTU3D_EXPORT U3DSchema_InverseQuantization : public U3DSchema_BaseEntity
{
public:
    U3DSchema_InverseQuantization() = default;
    ~U3DSchema_InverseQuantization() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    // Zero marks a factor not yet set, not a neutral one: a quantised 5 multiplied by 0.0 gives 0,
    // so set these before scaling with them.
    float positionInverseQuant = 0.0f;
    float normalInverseQuant = 0.0f;
    float textureCoordInverseQuant = 0.0f;
    float diffuseColorInverseQuant = 0.0f;
    float specularColorInverseQuant = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
