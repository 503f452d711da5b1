#ifndef QUELTU3D_U3DSCHEMA_POINTSETDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_POINTSETDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Counts of a point set declaration. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_PointSetDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_PointSetDescription() = default;
    ~U3DSchema_PointSetDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t pointCount = 0;
    std::uint32_t positionCount = 0;
    std::uint32_t normalCount = 0;
    std::uint32_t diffuseColorCount = 0;
    std::uint32_t specularColorCount = 0;
    std::uint32_t textureCoordCount = 0;
    std::uint32_t shadingCount = 0;
};

} // namespace internal
} // namespace quelt

#endif
