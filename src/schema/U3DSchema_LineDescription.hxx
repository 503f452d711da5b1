#ifndef QUELTU3D_U3DSCHEMA_LINEDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_LINEDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// One resolution step of a line set. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_LineDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_LineDescription() = default;
    ~U3DSchema_LineDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t splitPositionIndex = 0;
    std::uint32_t newPositionCount = 0;
    std::uint32_t newLineCount = 0;
};

} // namespace internal
} // namespace quelt

#endif
