#ifndef QUELTU3D_U3DSCHEMA_NEWDIFFUSECOLORCOORDS_HXX
#define QUELTU3D_U3DSCHEMA_NEWDIFFUSECOLORCOORDS_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Diffuse colour indices of a new element. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewDiffuseColorCoords : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewDiffuseColorCoords() = default;
    ~U3DSchema_NewDiffuseColorCoords() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t colorIndex = 0;
};

} // namespace internal
} // namespace quelt

#endif
