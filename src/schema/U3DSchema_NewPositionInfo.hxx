#ifndef QUELTU3D_U3DSCHEMA_NEWPOSITIONINFO_HXX
#define QUELTU3D_U3DSCHEMA_NEWPOSITIONINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

// A position added at a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewPositionInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewPositionInfo() = default;
    ~U3DSchema_NewPositionInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t splitPositionIndex = 0;
    std::array<float, 3> positionDifference{};
};

} // namespace internal
} // namespace quelt

#endif
