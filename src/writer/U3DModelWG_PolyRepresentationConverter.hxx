#ifndef QUELTU3D_U3DMODELWG_POLYREPRESENTATIONCONVERTER_HXX
#define QUELTU3D_U3DMODELWG_POLYREPRESENTATIONCONVERTER_HXX

#include <U3D_Export.hxx>

#include <U3DModelWG_MeshResourceCache.hxx>

#include <Base_UTF16String.hxx>

#include <IFXAuthorGeomCompileParams.hxx>

#include <cstdint>
#include <memory>

class IFXNode;
class IFXSceneGraph;
struct IFXVector4;

namespace quelt {

class ModelData_PolyRepresentation;

namespace internal {

class U3DModelWG_UniqueNameGenerator;

// Turns the polygonal representation of one part occurrence into scene content: a group node for the
// part and under it one model node per triangle set, each drawing on a compiled CLOD mesh resource
// (compiled here, or shared with an earlier occurrence of the same set through a cache).
class QUELTU3D_EXPORT U3DModelWG_PolyRepresentationConverter
{
public:
    // The group node (owned by the node palette), or null for a null or empty representation or when
    // the group node cannot be made. Each triangle set becomes a model node and a resource both named
    // "TriangleSet_" + the generator's name for the set, coloured with the set's own colour or else
    // partColor. Shapes other than triangle sets are left out, and so is a triangle set that gives no
    // mesh or no resource.
    static IFXNode* Convert(const ModelData_PolyRepresentation& representation, const Base_UTF16String& nodeName,
                            U3DModelWG_UniqueNameGenerator& nameGenerator, IFXSceneGraph* sceneGraph,
                            const std::shared_ptr<IFXVector4>& partColor);

    // The same, and with a cache a triangle set (in its colour) already compiled into this scene is not
    // compiled again: its model node names the resource of the first compilation.
    static IFXNode* Convert(const ModelData_PolyRepresentation& representation, const Base_UTF16String& nodeName,
                            U3DModelWG_UniqueNameGenerator& nameGenerator, IFXSceneGraph* sceneGraph,
                            const std::shared_ptr<IFXVector4>& partColor, U3DModelWG_MeshResourceCache* cache);

    // The model nodes that Convert makes at most for the representation: one per triangle set.
    static std::uint64_t TriangleSetCount(const ModelData_PolyRepresentation& representation);

    // The block every compilation of an export takes: the library's defaults with progressive (CLOD)
    // generation switched off.
    static IFXAuthorGeomCompileParams CompileParameters();

    U3DModelWG_PolyRepresentationConverter() = delete;
};

} // namespace internal
} // namespace quelt

#endif
