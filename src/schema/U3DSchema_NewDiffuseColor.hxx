#ifndef QUELTU3D_U3DSCHEMA_NEWDIFFUSECOLOR_HXX
#define QUELTU3D_U3DSCHEMA_NEWDIFFUSECOLOR_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <array>

namespace quelt {
namespace internal {

// A diffuse colour added at a resolution step. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewDiffuseColor : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewDiffuseColor() = default;
    ~U3DSchema_NewDiffuseColor() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::array<float, 4> colorDifference{};
};

} // namespace internal
} // namespace quelt

#endif
