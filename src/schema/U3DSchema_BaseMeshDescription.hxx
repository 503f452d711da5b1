/*
 * Keeps the six sizes of a base mesh as plain numbers and reaches a visitor as one entity without
 * children.
 */
#ifndef QUELTU3D_U3DSCHEMA_BASEMESHDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_BASEMESHDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// The counts of a CLOD base mesh continuation.
class QUELTU3D_EXPORT U3DSchema_BaseMeshDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_BaseMeshDescription() = default;
    ~U3DSchema_BaseMeshDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    // All counts start at 0, which describes an empty mesh; nothing in this class ties them to the
    // array sizes in U3DSchema_BaseMeshData.
    std::uint32_t faceCount = 0;
    std::uint32_t positionCount = 0;
    std::uint32_t normalCount = 0;
    std::uint32_t diffuseColorCount = 0;
    std::uint32_t specularColorCount = 0;
    std::uint32_t textureCoordCount = 0;
};

} // namespace internal
} // namespace quelt

#endif
