#ifndef QUELTU3D_TESTS_TESTSCENE_HXX
#define QUELTU3D_TESTS_TESTSCENE_HXX

#include <IFXAuthorCLODMesh.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXAuthorGeomCompiler.hxx>
#include <IFXComponentRegistry.hxx>
#include <IFXCoreServices.hxx>
#include <IFXIdentifiers.hxx>
#include <IFXMatrix4x4.hxx>
#include <IFXMarker.hxx>
#include <IFXModel.hxx>
#include <IFXNode.hxx>
#include <IFXPalette.hxx>
#include <IFXResourceClient.hxx>
#include <IFXSceneGraph.hxx>
#include <IFXStdio.hxx>
#include <IFXWriteBuffer.hxx>
#include <IFXWriteManager.hxx>
#include <IFXWriteProgress.hxx>
#include <TestFiles.hxx>

#include <string>
#include <vector>

namespace quelt {
namespace testing {

// Holds one counted reference of the writer layer.
template <typename T>
class Ref
{
public:
    Ref() = default;
    ~Ref() { Reset(); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    void Reset() { if (p) { p->Release(); p = nullptr; } }
    void** Out() { Reset(); return reinterpret_cast<void**>(&p); }
    T** OutTyped() { Reset(); return &p; }
    T* operator->() const { return p; }
    T* Get() const { return p; }
    explicit operator bool() const { return p != nullptr; }

private:
    T* p = nullptr;
};

IFXString Wide(const std::string& utf8);

// The identity with a translation, as a node's parent matrix.
IFXMatrix4x4 SceneTranslation(float x, float y, float z);

// A scene built the way the export builds one: registry started, core services initialised,
// scene graph, node palette, world node. Every member is released (and the registry stopped)
// on destruction.
struct TestScene
{
    Ref<IFXCoreServices> services;
    Ref<IFXSceneGraph> sceneGraph;
    Ref<IFXPalette> nodes;
    Ref<IFXPalette> resources;
    Ref<IFXNode> world;

    explicit TestScene(std::uint32_t profile = 0, double units = 1.0);
    ~TestScene();

    // A group node named `name` under `parent` (the world when null) with `matrix`; owned by
    // the node palette.
    IFXNode* AddGroup(const std::string& name, IFXNode* parent, const IFXMatrix4x4& matrix = IFXMatrix4x4());
    // A model node whose resource is `mesh` compiled with the export's parameters (progressive
    // refinement off); named `name` in both palettes.
    IFXNode* AddModel(const std::string& name, IFXNode* parent, IFXAuthorCLODMesh* mesh,
                      IFXResult* compileResult = nullptr);

    // Flags the scene and writes it to `path` as the writer does, telling `progress` when given;
    // answers the first failure.
    IFXResult WriteTo(const std::string& path, IFXWriteProgress* progress = nullptr);
};

// An author mesh from plain arrays, filled through the interface as the export fills one.
// With no normals given, normals are generated per face.
struct MeshData
{
    std::vector<IFXVector3> positions;
    std::vector<IFXAuthorFace> faces;
    std::vector<IFXVector3> normals;
    std::vector<IFXAuthorFace> normalFaces;
    bool hasColor = false;
    IFXVector4 color;
    bool generateNormals = true;
};
void NewMesh(const MeshData& data, Ref<IFXAuthorCLODMesh>& mesh);

// A grid of quads split into two triangles each, with one normal per position.
MeshData Grid(std::uint32_t columns, std::uint32_t rows);

} // namespace testing
} // namespace quelt

#endif
