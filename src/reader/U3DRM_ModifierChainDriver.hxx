#ifndef QUELTU3D_U3DRM_MODIFIERCHAINDRIVER_HXX
#define QUELTU3D_U3DRM_MODIFIERCHAINDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_Decompressor.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Driver of the modifier chain block: its header and the blocks nested in it. Nested blocks
// are decoded by the drivers of their own types; when the chain opens with a model node, the
// entities of its further blocks are recorded under that node's name.
class QUELTU3D_EXPORT U3DRM_ModifierChainDriver : public U3DRM_BaseDriver
{
public:
    // Chains nested deeper than this inside one another decode no nested block.
    static constexpr std::uint32_t MaximumNestingDepth = 32;

    void Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
               U3DRM_DriverContext& context) const override;

    boost::intrusive_ptr<U3DSchema_BaseEntity> CreateEntity() override;

    // Appends count plain floats to values; nothing when count is below 1.
    static void ReadFloatArray(Base_Vector<float>& values, U3DRM_Decompressor& reader, std::int32_t count);
};

} // namespace internal
} // namespace quelt

#endif
