#ifndef QUELTU3D_U3DSCHEMA_NEWTEXTURECOORDS_HXX
#define QUELTU3D_U3DSCHEMA_NEWTEXTURECOORDS_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Texture coordinate indices of a new element. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_NewTextureCoords : public U3DSchema_BaseEntity
{
public:
    U3DSchema_NewTextureCoords() = default;
    ~U3DSchema_NewTextureCoords() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t textureLayer = 0;
    std::uint32_t textureCoordIndex = 0;
};

} // namespace internal
} // namespace quelt

#endif
