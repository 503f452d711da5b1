/*
 * Starts the state one parse shares from a model and a copy of the decompressor; the name maps
 * begin empty.
 */
#include <U3DRM_DriverContext.hxx>

namespace quelt {
namespace internal {

U3DRM_DriverContext::U3DRM_DriverContext(std::shared_ptr<U3DBase_Model> theModel,
                                         const U3DRM_Decompressor& theDecompressor)
    : model(std::move(theModel)), decompressor(theDecompressor)
{
}

void U3DRM_DriverContext::SetProgressStatus(Base_ProgressStatus& status)
{
    progressStatus = status;
}

} // namespace internal
} // namespace quelt
