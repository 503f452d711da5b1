#ifndef QUELTU3D_U3DSCHEMA_POINTDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_POINTDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// One resolution step of a point set. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_PointDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_PointDescription() = default;
    ~U3DSchema_PointDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t splitPositionIndex = 0;
    std::uint32_t newPositionCount = 0;
    std::uint32_t newPointCount = 0;
};

} // namespace internal
} // namespace quelt

#endif
