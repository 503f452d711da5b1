/*
 * Builds a scene from the writing library's components, fills it with group and model nodes and
 * writes it to a file. The constructor starts the component registry and fetches the scene graph
 * and palettes; the Add methods then create nodes through the registry, enter them in the palettes
 * and attach them to a parent. NewMesh turns plain arrays, such as those from Grid, into the
 * author mesh that AddModel compiles. NewMesh needs a running registry too, so a TestScene has to
 * exist before it is called.
 */
#include "TestScene.hxx"

#include <IFXAuthorGeomCompileParams.hxx>

namespace quelt {
namespace testing {

IFXString Wide(const std::string& utf8)
{
    return IFXString::FromUTF8(utf8.data(), utf8.size());
}

IFXMatrix4x4 SceneTranslation(float x, float y, float z)
{
    // Default construction gives the identity; elements 12 to 14 hold the translation because the
    // matrix is stored column by column.
    IFXMatrix4x4 m;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

TestScene::TestScene(std::uint32_t profile, double units)
{
    IFXComponentRegistry::Start();
    IFXComponentRegistry::CreateComponent(CID_CIFXCoreServices, IID_IFXCoreServices, services.Out());
    // An early return leaves the later references null. The Add methods and WriteTo use them
    // unchecked, so a test has to see them filled before building on the scene.
    if (!services) {
        return;
    }
    services->Initialize(profile, units);
    services->GetSceneGraph(IID_IFXSceneGraph, sceneGraph.Out());
    if (!sceneGraph) {
        return;
    }
    sceneGraph->GetPalette(IFX_PALETTE_NODE, nodes.OutTyped());
    sceneGraph->GetPalette(IFX_PALETTE_MODEL_RESOURCE, resources.OutTyped());
    if (nodes) {
        nodes->GetEntryObjectAs(0, IID_IFXNode, world.Out());
    }
}

TestScene::~TestScene()
{
    // Member destructors run only after this body, which would be after Stop, so the references
    // are given up here by hand while the registry still runs. The order is the reverse of how
    // they were obtained, with the core services last.
    world.Reset();
    resources.Reset();
    nodes.Reset();
    sceneGraph.Reset();
    services.Reset();
    IFXComponentRegistry::Stop();
}

namespace {

void Register(IFXPalette& palette, IFXSceneGraph& sceneGraph, IFXUnknown* node, const std::string& name)
{
    Ref<IFXMarker> marker;
    node->QueryInterface(IID_IFXMarker, marker.Out());
    marker->SetSceneGraph(&sceneGraph);
    std::uint32_t id = 0;
    // The palette assigns the id. The node is stored under it only when the name was accepted.
    if (IFXSucceeded(palette.Add(Wide(name), &id))) {
        palette.SetEntryObject(id, node);
    }
}

} // namespace

IFXNode* TestScene::AddGroup(const std::string& name, IFXNode* parent, const IFXMatrix4x4& matrix)
{
    Ref<IFXNode> node;
    IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, node.Out());
    Register(*nodes.Get(), *sceneGraph.Get(), node.Get(), name);
    node->SetMatrix(0, matrix);
    node->AddParent(parent ? parent : world.Get());
    return node.Get(); // the palette keeps it
}

IFXNode* TestScene::AddModel(const std::string& name, IFXNode* parent, IFXAuthorCLODMesh* mesh,
                         IFXResult* compileResult)
{
    Ref<IFXModel> model;
    IFXComponentRegistry::CreateComponent(CID_CIFXModel, IID_IFXModel, model.Out());
    Register(*nodes.Get(), *sceneGraph.Get(), model.Get(), name);

    Ref<IFXAuthorGeomCompiler> compiler;
    IFXComponentRegistry::CreateComponent(CID_CIFXAuthorGeomCompiler, IID_IFXAuthorGeomCompiler,
                                          compiler.Out());
    compiler->SetSceneGraph(sceneGraph.Get());
    IFXAuthorGeomCompileParams params;
    params.clodGeneration = 0;
    Ref<IFXAuthorCLODResource> resource;
    // A compile failure is reported only through compileResult; the model node is attached to the
    // scene either way.
    const IFXResult compiled = compiler->Compile(Wide(name), mesh, resource.OutTyped(), 0, &params);
    if (compileResult) {
        *compileResult = compiled;
    }
    std::uint32_t id = 0;
    // Nodes and resources live in separate palettes, so both can carry the same name. The model
    // refers to its resource by palette index, not by pointer, which is why the id has to go to
    // the resource client.
    if (IFXSucceeded(resources->Add(Wide(name), &id))) {
        resources->SetEntryObject(id, resource.Get());
        Ref<IFXResourceClient> client;
        model->QueryInterface(IID_IFXResourceClient, client.Out());
        client->SetResourceIndex(id);
    }
    model->AddParent(parent ? parent : world.Get());
    // The local reference ends on return: the caller gets a borrowed pointer and must not release
    // it.
    return model.Get();
}

IFXResult TestScene::WriteTo(const std::string& path, IFXWriteProgress* progress)
{
    Ref<IFXWriteManager> manager;
    IFXResult result = IFXComponentRegistry::CreateComponent(CID_CIFXWriteManager, IID_IFXWriteManager,
                                                             manager.Out());
    // From here each step runs only if the one before succeeded, so the first failure passes
    // unchanged to the return.
    if (IFXSucceeded(result)) {
        result = manager->Initialize(services.Get());
    }
    if (IFXSucceeded(result)) {
        manager->SetProgress(progress);
    }
    Ref<IFXWriteBuffer> buffer;
    Ref<IFXStdio> stdio;
    if (IFXSucceeded(result)) {
        result = IFXComponentRegistry::CreateComponent(CID_CIFXStdioWriteBufferX, IID_IFXWriteBuffer,
                                                       buffer.Out());
    }
    if (IFXSucceeded(result)) {
        // The stdio interface belongs to the same object as the buffer: opening the file through
        // it gives the buffer passed to Write its destination.
        result = buffer->QueryInterface(IID_IFXStdio, stdio.Out());
    }
    if (IFXSucceeded(result)) {
        // Widens byte by byte without decoding, so the path has to be plain ASCII.
        const std::wstring widePath(path.begin(), path.end());
        result = stdio->Open(widePath.c_str());
    }
    if (IFXSucceeded(result)) {
        result = sceneGraph->MarkAll();
    }
    if (IFXSucceeded(result)) {
        result = manager->Write(buffer.Get(), IFX_WRITE_ALL);
    }
    if (IFXSucceeded(result)) {
        // The result of closing counts as well, so an error that shows only then still fails the
        // write.
        result = stdio->Close();
    }
    return result;
}

void NewMesh(const MeshData& data, Ref<IFXAuthorCLODMesh>& mesh)
{
    // Out first releases whatever mesh the caller's reference held.
    IFXComponentRegistry::CreateComponent(CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh, mesh.Out());
    IFXAuthorMeshDesc desc;
    desc.faceCount = static_cast<std::uint32_t>(data.faces.size());
    desc.positionCount = static_cast<std::uint32_t>(data.positions.size());
    desc.normalCount = static_cast<std::uint32_t>(data.normals.size());
    desc.diffuseColorCount = data.hasColor ? 1 : 0;
    desc.materialCount = 1;
    // Both calls take the same counts and come before any element is set by index.
    mesh->Allocate(desc);
    mesh->SetMeshDesc(desc);
    for (std::uint32_t i = 0; i < data.positions.size(); ++i) {
        mesh->SetPosition(i, data.positions[i]);
    }
    for (std::uint32_t f = 0; f < data.faces.size(); ++f) {
        mesh->SetPositionFace(f, data.faces[f]);
    }
    if (!data.normals.empty()) {
        for (std::uint32_t i = 0; i < data.normals.size(); ++i) {
            mesh->SetNormal(i, data.normals[i]);
        }
        // Normals given by the caller take precedence over generateNormals. There should be one
        // normal face for each position face, since the count of normalFaces is not checked
        // against it.
        for (std::uint32_t f = 0; f < data.normalFaces.size(); ++f) {
            mesh->SetNormalFace(f, data.normalFaces[f]);
        }
    } else if (data.generateNormals) {
        mesh->GenerateNormals(IFX_NORMALS_PER_FACE);
    }
    if (data.hasColor) {
        mesh->SetDiffuseColor(0, data.color);
    }
    for (std::uint32_t f = 0; f < data.faces.size(); ++f) {
        mesh->SetFaceMaterial(f, 0);
    }
}

// Gives (columns + 1) * (rows + 1) positions and 2 * columns * rows faces: Grid(2, 1) has 6
// positions and 4 faces.
MeshData Grid(std::uint32_t columns, std::uint32_t rows)
{
    MeshData data;
    const std::uint32_t stride = columns + 1;
    for (std::uint32_t y = 0; y <= rows; ++y) {
        for (std::uint32_t x = 0; x <= columns; ++x) {
            // The height varies between 0 and 1 in steps of 0.25, so the grid is not flat: x = 1,
            // y = 0 gives 7 % 5 = 2 and a height of 0.5. The normals are neither of unit length
            // nor derived from that surface.
            data.positions.emplace_back(float(x), float(y), 0.25f * float((x * 7 + y * 3) % 5));
            data.normals.emplace_back(0.0f, float(x % 3) * 0.5f, 1.0f);
        }
    }
    for (std::uint32_t y = 0; y < rows; ++y) {
        for (std::uint32_t x = 0; x < columns; ++x) {
            // v is the quad's lower left corner, and both triangles share the diagonal from it.
            // With 2 columns the stride is 3, so the quad at x = 1, y = 0 has v = 1 and the faces
            // (1, 2, 5) and (1, 5, 4).
            const std::uint32_t v = y * stride + x;
            data.faces.emplace_back(v, v + 1, v + stride + 1);
            data.faces.emplace_back(v, v + stride + 1, v + stride);
        }
    }
    // Normals were appended in step with the positions, so the same index triples serve both.
    data.normalFaces = data.faces;
    return data;
}

} // namespace testing
} // namespace quelt
