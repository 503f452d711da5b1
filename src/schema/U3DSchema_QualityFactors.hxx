/*
 * Defines a leaf entity that keeps separate quality factors for positions, normals and texture
 * coordinates.
 */
#ifndef QUELTU3D_U3DSCHEMA_QUALITYFACTORS_HXX
#define QUELTU3D_U3DSCHEMA_QUALITYFACTORS_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Quality factors of a CLOD mesh resource.
class QUELTU3D_EXPORT U3DSchema_QualityFactors : public U3DSchema_BaseEntity
{
public:
    U3DSchema_QualityFactors() = default;
    ~U3DSchema_QualityFactors() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    // Zero is the default of all three factors, so a zero does not show whether a value was
    // stored.
    std::uint32_t positionQualityFactor = 0;
    std::uint32_t normalQualityFactor = 0;
    std::uint32_t textureCoordQualityFactor = 0;
};

} // namespace internal
} // namespace quelt

#endif
