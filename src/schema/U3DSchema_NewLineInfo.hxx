#ifndef QUELTU3D_U3DSCHEMA_NEWLINEINFO_HXX
#define QUELTU3D_U3DSCHEMA_NEWLINEINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// A line added at a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewLineInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewLineInfo() = default;
    ~U3DSchema_NewLineInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t shadingId = 0;
    std::uint32_t firstPositionIndex = 0;
};

} // namespace internal
} // namespace quelt

#endif
