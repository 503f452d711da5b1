#include <U3DRM_PriorityUpdateDriver.hxx>

#include <U3DSchema_PriorityUpdate.hxx>

namespace quelt {
namespace internal {

void U3DRM_PriorityUpdateDriver::Paste(Base_ByteView&, boost::intrusive_ptr<U3DSchema_BaseEntity>&,
                                       U3DRM_DriverContext&) const
{
    // The block is accepted and dropped: nothing is read, registered or bound.
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_PriorityUpdateDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_PriorityUpdate());
}

} // namespace internal
} // namespace quelt
