#ifndef QUELTU3D_U3DSCHEMA_NEWTEXCOORD_HXX
#define QUELTU3D_U3DSCHEMA_NEWTEXCOORD_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <array>

namespace quelt {
namespace internal {

// A texture coordinate added at a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewTexCoord : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewTexCoord() = default;
    ~U3DSchema_NewTexCoord() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::array<float, 4> coordDifference{};
};

} // namespace internal
} // namespace quelt

#endif
