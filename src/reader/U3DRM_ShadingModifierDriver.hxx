#ifndef QUELTU3D_U3DRM_SHADINGMODIFIERDRIVER_HXX
#define QUELTU3D_U3DRM_SHADINGMODIFIERDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_PlainReader.hxx>
#include <U3DSchema_ShadingModifier.hxx>

namespace quelt {
namespace internal {

// Driver of shading modifier blocks.
class QUELTU3D_EXPORT U3DRM_ShadingModifierDriver : public U3DRM_BaseDriver
{
public:
    void Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
               U3DRM_DriverContext& context) const override;

    boost::intrusive_ptr<U3DSchema_BaseEntity> CreateEntity() override;

private:
    static void ReadShaderLists(U3DRM_PlainReader& reader, U3DSchema_ShadingModifier& modifier);
};

} // namespace internal
} // namespace quelt

#endif
