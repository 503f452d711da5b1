#ifndef QUELTU3D_U3DSCHEMA_BASECORNERINFO_HXX
#define QUELTU3D_U3DSCHEMA_BASECORNERINFO_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstddef>
#include <cstdint>

namespace quelt {
namespace internal {

// One corner of a base mesh face: indices into the arrays of the mesh data. Its memory comes from
// the entity pool.
class QUELTU3D_EXPORT U3DSchema_BaseCornerInfo : public U3DSchema_BaseEntity
{
public:
    U3DSchema_BaseCornerInfo() = default;
    ~U3DSchema_BaseCornerInfo() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size) noexcept;

    std::uint32_t positionIndex = 0;
    std::uint32_t normalIndex = 0;
    std::uint32_t diffuseIndex = 0;
    std::uint32_t specularIndex = 0;
    std::uint32_t textureCoordIndex = 0;
};

} // namespace internal
} // namespace quelt

#endif
