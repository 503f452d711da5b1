#ifndef QUELTU3D_U3DSCHEMA_NEWPOINTINFO_HXX
#define QUELTU3D_U3DSCHEMA_NEWPOINTINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// A point added at a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewPointInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewPointInfo() = default;
    ~U3DSchema_NewPointInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t shadingId = 0;
    std::uint32_t normalLocalIndex = 0;
};

} // namespace internal
} // namespace quelt

#endif
