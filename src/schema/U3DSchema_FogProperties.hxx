#ifndef QUELTU3D_U3DSCHEMA_FOGPROPERTIES_HXX
#define QUELTU3D_U3DSCHEMA_FOGPROPERTIES_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

// Fog of a render pass. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_FogProperties : public U3DSchema_BaseEntity
{
public:
    U3DSchema_FogProperties() = default;
    ~U3DSchema_FogProperties() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t fogMode = 0;
    std::array<float, 4> fogColor{};
    float fogNear = 0.0f;
    float fogFar = 0.0f;
};

} // namespace internal
} // namespace quelt

#endif
