#ifndef QUELTU3D_U3DRM_CLODMESHDECLARATIONDRIVER_HXX
#define QUELTU3D_U3DRM_CLODMESHDECLARATIONDRIVER_HXX

#include <U3D_Export.hxx>

#include <U3DRM_BaseDriver.hxx>
#include <U3DRM_PlainReader.hxx>
#include <U3DSchema_CLODDescription.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>
#include <U3DSchema_ResourceDescription.hxx>
#include <U3DSchema_ShadingDescription.hxx>

namespace quelt {
namespace internal {

// Driver of CLOD mesh declaration blocks.
class QUELTU3D_EXPORT U3DRM_CLODMeshDeclarationDriver : public U3DRM_BaseDriver
{
public:
    void Paste(Base_ByteView& data, boost::intrusive_ptr<U3DSchema_BaseEntity>& entity,
               U3DRM_DriverContext& context) const override;

    boost::intrusive_ptr<U3DSchema_BaseEntity> CreateEntity() override;

private:
    static boost::intrusive_ptr<U3DSchema_MaxMeshDescription> ReadMaxMeshDescription(U3DRM_PlainReader& reader);
    // Reads and keeps every shading description; false when the data ended inside them.
    static bool ReadShadingDescriptions(U3DRM_PlainReader& reader, U3DSchema_MaxMeshDescription& maxMesh);
    // One shading description; complete is cleared when the data ended inside its texture layers.
    static boost::intrusive_ptr<U3DSchema_ShadingDescription> ReadShadingDescription(U3DRM_PlainReader& reader,
                                                                                    bool& complete);
    static boost::intrusive_ptr<U3DSchema_CLODDescription> ReadCLODDescription(U3DRM_PlainReader& reader);
    static boost::intrusive_ptr<U3DSchema_ResourceDescription> ReadResourceDescription(U3DRM_PlainReader& reader);
};

} // namespace internal
} // namespace quelt

#endif
