#ifndef QUELTU3D_U3DSCHEMA_LINESETDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_LINESETDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Counts of a line set declaration. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_LineSetDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_LineSetDescription() = default;
    ~U3DSchema_LineSetDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t lineCount = 0;
    std::uint32_t positionCount = 0;
    std::uint32_t normalCount = 0;
    std::uint32_t diffuseColorCount = 0;
    std::uint32_t specularColorCount = 0;
    std::uint32_t textureCoordCount = 0;
    std::uint32_t shadingCount = 0;
};

} // namespace internal
} // namespace quelt

#endif
