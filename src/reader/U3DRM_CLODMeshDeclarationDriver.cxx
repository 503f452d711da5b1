#include <U3DRM_CLODMeshDeclarationDriver.hxx>

#include <U3DRM_DriverContext.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>

namespace quelt {
namespace internal {

void U3DRM_CLODMeshDeclarationDriver::Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
                                            U3DRM_DriverContext& context) const
{
    (void)data;
    (void)entity;
    (void)context;
}

boost::intrusive_ptr<U3DSchema_BaseEntity> U3DRM_CLODMeshDeclarationDriver::CreateEntity()
{
    return boost::intrusive_ptr<U3DSchema_BaseEntity>(new U3DSchema_CLODMeshDeclaration());
}

} // namespace internal
} // namespace quelt
