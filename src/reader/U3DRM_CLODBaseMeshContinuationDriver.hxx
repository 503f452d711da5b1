#ifndef QUELTU3D_U3DRM_CLODBASEMESHCONTINUATIONDRIVER_HXX
#define QUELTU3D_U3DRM_CLODBASEMESHCONTINUATIONDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_PlainReader.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshDescription.hxx>

#include <Base_Allocator.hxx>
#include <Base_ProgressScope.hxx>

#include <array>
#include <cstdint>

namespace quelt {
namespace internal {

// Driver of CLOD base mesh continuation blocks.
class QUELTU3D_EXPORT U3DRM_CLODBaseMeshContinuationDriver : public U3DRM_BaseDriver
{
public:
    void Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
               U3DRM_DriverContext& context) const override;

    boost::intrusive_ptr<U3DSchema_BaseEntity> CreateEntity() override;

private:
    static boost::intrusive_ptr<U3DSchema_BaseMeshDescription> ReadBaseMeshDescription(U3DRM_PlainReader& reader);
    // Append count elements of three (four) floats; false when the data ended before the last one,
    // which then ends the decoding of the block.
    static bool ReadVector3Array(std::uint32_t count, U3DRM_PlainReader& reader,
                                 Base_Vector<std::array<float, 3>>& sequence);
    static bool ReadVector4Array(std::uint32_t count, U3DRM_PlainReader& reader,
                                 Base_Vector<std::array<float, 4>>& sequence);
};

} // namespace internal
} // namespace quelt

#endif
