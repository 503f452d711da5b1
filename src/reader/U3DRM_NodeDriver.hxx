#ifndef QUELTU3D_U3DRM_NODEDRIVER_HXX
#define QUELTU3D_U3DRM_NODEDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_ByteView.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace quelt {
namespace internal {

class U3DRM_DriverContext;

// The node part that group and model node blocks share: name, parent count, parent entries.
class QUELTU3D_EXPORT U3DRM_NodeDriver
{
public:
    // Each parent entry takes at least a 2-byte name length and a 64-byte transform.
    static constexpr std::uint64_t MinimumParentEntryBytes = 2 + 16 * 4;

    // Restarts the context's decompressor on data and reads the node part into the node entity.
    // Leaves the decompressor just after the last parent entry read. Registers and binds nothing.
    static void DoPaste(const Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                        U3DRM_DriverContext& context);
};

} // namespace internal
} // namespace quelt

#endif
