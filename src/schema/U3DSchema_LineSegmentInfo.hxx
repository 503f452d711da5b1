#ifndef QUELTU3D_U3DSCHEMA_LINESEGMENTINFO_HXX
#define QUELTU3D_U3DSCHEMA_LINESEGMENTINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// The end points of a line segment. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_LineSegmentInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_LineSegmentInfo() = default;
    ~U3DSchema_LineSegmentInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t firstPositionIndex = 0;
    std::uint32_t secondPositionIndex = 0;
};

} // namespace internal
} // namespace quelt

#endif
