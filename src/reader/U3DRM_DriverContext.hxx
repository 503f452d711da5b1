#ifndef QUELTU3D_U3DRM_DRIVERCONTEXT_HXX
#define QUELTU3D_U3DRM_DRIVERCONTEXT_HXX

#include <U3D_Export.hxx>

#include <U3DBase_Model.hxx>
#include <U3DRM_CornerLayouts.hxx>
#include <U3DRM_Decompressor.hxx>
#include <U3DBase_NameHash.hxx>
#include <U3DSchema_BaseEntity.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ModelNode.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <Base_Allocator.hxx>
#include <Base_ProgressStatus.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace quelt {
namespace internal {

// Block name to the one entity registered under it; the first registration keeps the name.
// Names are compared byte for byte.
template <typename T>
using U3DRM_NameMap = std::unordered_map<Base_String, boost::intrusive_ptr<T>, U3DBase_NameHash,
                                         std::equal_to<Base_String>,
                                         Base_Allocator<std::pair<const Base_String, boost::intrusive_ptr<T>>>>;

using U3DRM_EntityList = Base_Vector<boost::intrusive_ptr<U3DSchema_BaseEntity>>;

// The state that all drivers of one parse share. A copy shares the model and every entity.
class QUELTU3D_EXPORT U3DRM_DriverContext
{
public:
    U3DRM_DriverContext(std::shared_ptr<U3DBase_Model> theModel, const U3DRM_Decompressor& theDecompressor);

    void SetProgressStatus(Base_ProgressStatus& status);
    const Base_ProgressStatus& CurrentProgressStatus() const noexcept { return progressStatus; }

    std::shared_ptr<U3DBase_Model> model;
    U3DRM_Decompressor decompressor; // restarted by every driver on its own block
    U3DRM_NameMap<U3DSchema_GroupNode> groupNodes;
    U3DRM_NameMap<U3DSchema_ModelNode> modelNodes;
    U3DRM_NameMap<U3DSchema_CLODMeshDeclaration> meshDeclarations;
    U3DRM_NameMap<U3DSchema_CLODBaseMeshContinuation> baseMeshContinuations;
    // The corner layouts of each declaration that base mesh blocks have used, made on the first use.
    std::unordered_map<const U3DSchema_CLODMeshDeclaration*, std::shared_ptr<const U3DRM_CornerLayouts>,
                       std::hash<const U3DSchema_CLODMeshDeclaration*>,
                       std::equal_to<const U3DSchema_CLODMeshDeclaration*>,
                       Base_Allocator<std::pair<const U3DSchema_CLODMeshDeclaration* const,
                                                std::shared_ptr<const U3DRM_CornerLayouts>>>>
        cornerLayouts;
    U3DRM_NameMap<U3DSchema_ShadingModifier> shadingModifiers;
    U3DRM_NameMap<U3DSchema_LitTextureShader> litTextureShaders;
    U3DRM_NameMap<U3DSchema_MaterialResource> materials;
    // A model node's name to the entities that followed it in the modifier chains it led.
    std::unordered_map<Base_String, U3DRM_EntityList, U3DBase_NameHash, std::equal_to<Base_String>,
                       Base_Allocator<std::pair<const Base_String, U3DRM_EntityList>>>
        modifierChains;
    Base_ProgressStatus progressStatus;
    // Set by the file header's profile: every value that is elsewhere arithmetic-coded is then a plain
    // value of its own width.
    bool noCompression = false;
    // How many modifier chains are being decoded one inside the other, so that chains nested
    // without end in a damaged file cannot exhaust the stack.
    std::uint32_t modifierChainDepth = 0;
};

} // namespace internal
} // namespace quelt

#endif
