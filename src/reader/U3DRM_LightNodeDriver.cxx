#include <U3DRM_LightNodeDriver.hxx>

#include <U3DSchema_LightNode.hxx>

namespace quelt {
namespace internal {

void U3DRM_LightNodeDriver::Paste(Base_ByteView&, boost::intrusive_ptr<U3DSchema_BaseEntity>&,
                                  U3DRM_DriverContext&) const
{
    // The block is accepted and dropped: nothing is read, registered or bound.
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_LightNodeDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_LightNode());
}

} // namespace internal
} // namespace quelt
