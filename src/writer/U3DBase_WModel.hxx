#ifndef QUELTU3D_U3DBASE_WMODEL_HXX
#define QUELTU3D_U3DBASE_WMODEL_HXX

#include <U3D_Export.hxx>

#include <Base_UTF16String.hxx>

#include <memory>

class IFXCoreServices;
class IFXNode;
class IFXPalette;
class IFXSceneGraph;
class IFXUnknown;

namespace quelt {
namespace internal {

// A scene of the U3D writing library that an export fills and a writer writes: the core services
// (which carry the file header's profile and units), their scene graph, its node palette and the
// world node under which every exported node hangs.
//
// A scene keeps the library's component registry running while it lives: construction starts it
// once more and destruction stops it once. Always held through std::shared_ptr (see Create).
class QUELTU3D_EXPORT U3DBase_WModel
{
public:
    // Builds a scene whose core services hold profile 0 and the given units value. The units value
    // only reaches the core services: no coordinate is scaled by it. Raises Base_Exception when the
    // library does not give one of the four parts of the scene, std::bad_alloc when it ran out of
    // memory for them (nothing is left running then).
    explicit U3DBase_WModel(double units);
    ~U3DBase_WModel();

    U3DBase_WModel(const U3DBase_WModel&) = delete;
    U3DBase_WModel& operator=(const U3DBase_WModel&) = delete;

    // A new scene in one block with its shared count, from the core's allocator.
    static std::shared_ptr<U3DBase_WModel> Create(double units);

    IFXCoreServices* CoreServices() const noexcept { return coreServices; }
    IFXSceneGraph* SceneGraph() const noexcept { return sceneGraph; }
    IFXNode* WorldNode() const noexcept { return worldNode; }
    IFXPalette* NodePalette() const noexcept { return nodePalette; }

private:
    void ReleaseAll() noexcept;

    // Each holds one counted reference.
    IFXCoreServices* coreServices = nullptr;
    IFXSceneGraph* sceneGraph = nullptr;
    IFXNode* worldNode = nullptr;
    IFXPalette* nodePalette = nullptr;
};

// Makes the object (a node) a member of the scene graph, through its marker interface.
QUELTU3D_EXPORT void BindToSceneGraph(IFXUnknown* object, IFXSceneGraph* sceneGraph);

// Adds an entry of that name to the scene graph's node palette and makes it hold the node (nothing
// when the node is null). A failed add sets no entry.
QUELTU3D_EXPORT void RegisterNodeName(IFXSceneGraph* sceneGraph, IFXNode* node, const Base_UTF16String& name);

// A new group node bound to the scene graph and entered in its node palette under the name, which
// owns it: the caller gets no reference of its own. Null when the node cannot be created.
QUELTU3D_EXPORT IFXNode* CreateIFXGroupNode(IFXSceneGraph* sceneGraph, const Base_UTF16String& name);

} // namespace internal
} // namespace quelt

#endif
