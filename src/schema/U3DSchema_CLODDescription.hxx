#ifndef QUELTU3D_U3DSCHEMA_CLODDESCRIPTION_HXX
#define QUELTU3D_U3DSCHEMA_CLODDESCRIPTION_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// The level-of-detail range of a CLOD mesh declaration.
class QUELTU3D_EXPORT U3DSchema_CLODDescription : public U3DSchema_BaseEntity
{
public:
    U3DSchema_CLODDescription() = default;
    ~U3DSchema_CLODDescription() override;

    void Accept(U3DBase_EntityVisitor& visitor) override;

    std::uint32_t minimumResolution = 0;
    std::uint32_t finalMaximumResolution = 0;
};

} // namespace internal
} // namespace quelt

#endif
