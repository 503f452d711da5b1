#ifndef QUELTU3D_U3DRM_MATERIALRESOURCEDRIVER_HXX
#define QUELTU3D_U3DRM_MATERIALRESOURCEDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_PlainReader.hxx>

#include <array>

namespace quelt {
namespace internal {

// Driver of material resource blocks.
class QUELTU3D_EXPORT U3DRM_MaterialResourceDriver : public U3DRM_BaseDriver
{
public:
    void Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
               U3DRM_DriverContext& context) const override;

    boost::intrusive_ptr<U3DSchema_BaseEntity> CreateEntity() override;

private:
    // A colour as three floats: red, green, blue.
    static std::array<float, 3> ReadColor(U3DRM_PlainReader& reader);
};

} // namespace internal
} // namespace quelt

#endif
