#ifndef QUELTU3D_U3DRM_POINTSETDECLARATIONDRIVER_HXX
#define QUELTU3D_U3DRM_POINTSETDECLARATIONDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>

namespace quelt {
namespace internal {

// Driver of point set declaration blocks, accepted and dropped.
class QUELTU3D_EXPORT U3DRM_PointSetDeclarationDriver : public U3DRM_BaseDriver
{
public:
    void Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
               U3DRM_DriverContext& context) const override;

    boost::intrusive_ptr<U3DSchema_BaseEntity> CreateEntity() override;
};

} // namespace internal
} // namespace quelt

#endif
