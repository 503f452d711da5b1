#ifndef QUELTU3D_U3DSCHEMA_POINTSETRESOURCEDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_POINTSETRESOURCEDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Quality factors of a point set. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_PointSetResourceDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_PointSetResourceDescription() = default;
    ~U3DSchema_PointSetResourceDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t positionQualityFactor = 0;
    std::uint32_t normalQualityFactor = 0;
    std::uint32_t textureCoordQualityFactor = 0;
};

} // namespace internal
} // namespace quelt

#endif
