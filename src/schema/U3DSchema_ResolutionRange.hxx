#ifndef QUELTU3D_U3DSCHEMA_RESOLUTIONRANGE_HXX
#define QUELTU3D_U3DSCHEMA_RESOLUTIONRANGE_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Resolution range of a set continuation. Declared for completeness of the block schema; never created by the reader.
class QUELTU3D_EXPORT U3DSchema_ResolutionRange : public U3DSchema_BaseEntity
{
public:
    U3DSchema_ResolutionRange() = default;
    ~U3DSchema_ResolutionRange() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t startResolution = 0;
    std::uint32_t endResolution = 0;
};

} // namespace internal
} // namespace quelt

#endif
