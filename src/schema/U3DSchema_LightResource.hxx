#ifndef QUELTU3D_U3DSCHEMA_LIGHTRESOURCE_HXX
#define QUELTU3D_U3DSCHEMA_LIGHTRESOURCE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// A light resource block (also made for view resource blocks); accepted and never filled.
class QUELTU3D_EXPORT U3DSchema_LightResource : public U3DSchema_BaseEntity
{
public:
    U3DSchema_LightResource() = default;
    ~U3DSchema_LightResource() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name;
    std::uint32_t attributes = 0;
    std::uint8_t lightType = 0;
    Base_Vector<float> color;
    Base_Vector<float> attenuation;
    float spotAngle = 0.0f;
    float intensity = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
