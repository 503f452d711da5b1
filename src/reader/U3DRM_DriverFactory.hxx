#ifndef QUELTU3D_U3DRM_DRIVERFACTORY_HXX
#define QUELTU3D_U3DRM_DRIVERFACTORY_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>

#include <cstdint>
#include <memory>

namespace quelt {
namespace internal {

// A new driver for the block type, or null for a type without one. A driver that cannot be
// allocated also gives null, so that its block is treated like one of an unknown type.
QUELTU3D_EXPORT std::unique_ptr<U3DRM_BaseDriver> CreateDriver(std::uint32_t blockType) noexcept;

} // namespace internal
} // namespace quelt

#endif
