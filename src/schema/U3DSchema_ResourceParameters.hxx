#ifndef QUELTU3D_U3DSCHEMA_RESOURCEPARAMETERS_HXX
#define QUELTU3D_U3DSCHEMA_RESOURCEPARAMETERS_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

namespace quelt {
namespace internal {

// Normal generation parameters of a CLOD mesh resource.
class QUELTU3D_EXPORT U3DSchema_ResourceParameters : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ResourceParameters() = default;
    ~U3DSchema_ResourceParameters() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    float normalCrease = 0.0f;
    float normalUpdate = 0.0f;
    float normalTolerance = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
