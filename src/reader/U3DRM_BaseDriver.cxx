#include <U3DRM_BaseDriver.hxx>

namespace quelt {
namespace internal {

U3DRM_BaseDriver::~U3DRM_BaseDriver() = default;

} // namespace internal
} // namespace quelt
