#ifndef QUELTU3D_U3DSCHEMA_MATERIALRESOURCE_HXX
#define QUELTU3D_U3DSCHEMA_MATERIALRESOURCE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

// A material resource block.
class QUELTU3D_EXPORT U3DSchema_MaterialResource : public U3DSchema_BaseEntity
{
public:
    U3DSchema_MaterialResource() = default;
    ~U3DSchema_MaterialResource() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    Base_String name; // the material's name as read
    std::uint32_t attributes = 0;
    std::array<float, 3> ambient{}; // r, g, b
    std::array<float, 3> diffuse{}; // r, g, b
    std::array<float, 3> specular{}; // r, g, b
    std::array<float, 3> emissive{}; // r, g, b
    float reflectivity = 0.0f;
    float opacity = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
