#ifndef QUELTU3D_U3DSCHEMA_SHADINGDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_SHADINGDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>
#include <optional>

namespace quelt {
namespace internal {

// One shading description of a CLOD mesh declaration.
class QUELTU3D_EXPORT U3DSchema_ShadingDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ShadingDescription() = default;
    ~U3DSchema_ShadingDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t shadingAttributes = 0;
    std::uint32_t textureLayerCount = 0;
    std::optional<std::uint32_t> textureCoordDimensions; // absent without texture layers; else the dimensions of the last layer
    std::uint32_t originalShadingId = 0;
};

} // namespace internal
} // namespace quelt

#endif
