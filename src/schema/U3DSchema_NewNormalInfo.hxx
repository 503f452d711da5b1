#ifndef QUELTU3D_U3DSCHEMA_NEWNORMALINFO_HXX
#define QUELTU3D_U3DSCHEMA_NEWNORMALINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <array>

namespace quelt {
namespace internal {

// A normal added at a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewNormalInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewNormalInfo() = default;
    ~U3DSchema_NewNormalInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::array<float, 3> normalDifference{};
};

} // namespace internal
} // namespace quelt

#endif
