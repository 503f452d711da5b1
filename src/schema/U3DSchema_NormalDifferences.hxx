#ifndef QUELTU3D_U3DSCHEMA_NORMALDIFFERENCES_HXX
#define QUELTU3D_U3DSCHEMA_NORMALDIFFERENCES_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

// Normal differences of a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NormalDifferences : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NormalDifferences() = default;
    ~U3DSchema_NormalDifferences() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t normalCount = 0;
    Base_Vector<std::array<float, 3>> differences;
};

} // namespace internal
} // namespace quelt

#endif
