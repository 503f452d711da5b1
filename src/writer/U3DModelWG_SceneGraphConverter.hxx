#ifndef QUELTU3D_U3DMODELWG_SCENEGRAPHCONVERTER_HXX
#define QUELTU3D_U3DMODELWG_SCENEGRAPHCONVERTER_HXX

#include <U3D_Export.hxx>

#include <U3DModelWG_MeshResourceCache.hxx>
#include <U3DModelWG_UniqueNameGenerator.hxx>

#include <Base_Allocator.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Transformation.hxx>

#include <deque>
#include <memory>
#include <stack>

class IFXNode;

namespace quelt {

class Base_ProgressScope;
class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;
class ModelData_RepresentationSelector;
class U3D_WriterParameters;

namespace internal {

class U3DBase_WModel;

// Maps the elements of a core model onto nodes of a new U3D scene, following the walk of
// U3DModelWG_SceneGraphVisitorWithConverter:
// - a named assembly becomes a group node of its (unique) name;
// - a named instance becomes a group node of its name carrying its transformation;
// - an unnamed instance with a transformation becomes a group node "<part>_Instance_<n>" for a part,
//   "Shadow_Instance_<n>" for an unnamed or null reference, and hands its transformation to the node
//   of a named assembly it places;
// - every part occurrence becomes a group node holding one model node per triangle set; each triangle
//   set (in one colour) is compiled once, and the model nodes of every occurrence of every part that
//   shows it name that resource.
// Elements without a node add no level: what is inside them hangs under the nearest node above.
class QUELTU3D_EXPORT U3DModelWG_SceneGraphConverter
{
public:
    // Creates the scene with the parameters' unit coefficient. The scope is the parent of one child scope
    // per part visit and must outlive the converter's use.
    U3DModelWG_SceneGraphConverter(const U3D_WriterParameters& parameters, Base_ProgressScope& scope);
    ~U3DModelWG_SceneGraphConverter();

    U3DModelWG_SceneGraphConverter(const U3DModelWG_SceneGraphConverter&) = delete;
    U3DModelWG_SceneGraphConverter& operator=(const U3DModelWG_SceneGraphConverter&) = delete;

    // The node made for the element (owned by the node palette), or null when it gets none.
    IFXNode* Map(const ModelData_Assembly& assembly);
    IFXNode* Map(const ModelData_Instance& instance);
    IFXNode* Map(const ModelData_Part& part);

    const std::shared_ptr<U3DBase_WModel>& OutputModel() const noexcept { return outputModel; }

    // Polled by the visitor; the caller makes it share the writer's status.
    Base_ProgressStatus& Status() noexcept { return status; }

    // The walk's state, kept here so that the visitor stays stateless.
    std::stack<bool, std::deque<bool, Base_Allocator<bool>>>& NodeFlags() noexcept { return nodeFlags; }
    std::stack<IFXNode*, std::deque<IFXNode*, Base_Allocator<IFXNode*>>>& ParentNodes() noexcept
    {
        return parentNodes;
    }
    Base_ProgressScope& ProgressScope() noexcept { return *progressScope; }

private:
    IFXNode* MapUnnamedInstance(const ModelData_Instance& instance);

    std::shared_ptr<U3DBase_WModel> outputModel;
    Base_ProgressStatus status;
    std::stack<bool, std::deque<bool, Base_Allocator<bool>>> nodeFlags;
    std::stack<IFXNode*, std::deque<IFXNode*, Base_Allocator<IFXNode*>>> parentNodes;
    U3DModelWG_UniqueNameGenerator nameGenerator;
    Base_ProgressScope* progressScope;
    std::stack<ModelData_Transformation, std::deque<ModelData_Transformation, Base_Allocator<ModelData_Transformation>>>
        pendingTransformations;
    U3DModelWG_UniqueNameGenerator instanceNameGenerator;
    // The assembly each pending transformation is meant for: an assembly that a filter keeps out of the
    // walk must not hand its placement to the next one entered.
    std::stack<const void*, std::deque<const void*, Base_Allocator<const void*>>> pendingTargets;
    // The resources of the triangle sets met so far: later occurrences name the same resources.
    U3DModelWG_MeshResourceCache meshResources;
    // The selector of default writer parameters, which chooses the representation of every part.
    std::shared_ptr<ModelData_RepresentationSelector> defaultSelector;
};

} // namespace internal
} // namespace quelt

#endif
