#include <U3DModelWG_PolyRepresentationConverter.hxx>

#include <U3DBase_IFXRef.hxx>
#include <U3DBase_WModel.hxx>
#include <U3DModelWG_Conversion.hxx>
#include <U3DModelWG_ITSConverter.hxx>
#include <U3DModelWG_UniqueNameGenerator.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <IFXAuthorCLODMesh.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXAuthorGeomCompiler.hxx>
#include <IFXComponentRegistry.hxx>
#include <IFXIdentifiers.hxx>
#include <IFXModel.hxx>
#include <IFXPalette.hxx>
#include <IFXResourceClient.hxx>
#include <IFXSceneGraph.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

namespace {

// Enters the resource in the model resource palette under the name; the entry id, or 0 (no resource)
// when the palette took no entry.
std::uint32_t EnterResource(IFXSceneGraph* sceneGraph, const IFXString& name, IFXAuthorCLODResource* resource)
{
    U3DBase_IFXRef<IFXPalette> palette;
    sceneGraph->GetPalette(IFX_PALETTE_MODEL_RESOURCE, palette.Slot());
    if (!palette) {
        return 0;
    }
    std::uint32_t entryId = 0;
    const IFXResult added = palette->Add(name, &entryId);
    U3DModelWG_ThrowOnOutOfMemory(added);
    if (IFXFailed(added)) {
        return 0;
    }
    palette->SetEntryObject(entryId, resource);
    return entryId;
}

Base_UTF16String TriangleSetName(const ModelData_IndexedTriangleSet& triangleSet,
                                 U3DModelWG_UniqueNameGenerator& nameGenerator)
{
    static const Base_UTF16String prefix("TriangleSet_");
    return U3DModelWG_Concatenate(prefix, nameGenerator.UniqueName(triangleSet), Base_UTF16String());
}

// A model node under the name, bound to the scene graph and owned by the node palette, drawing on the
// resource entry and attached to the group node.
void AddModelNode(IFXSceneGraph* sceneGraph, IFXNode* groupNode, const Base_UTF16String& name,
                  std::uint32_t resourceEntry)
{
    U3DBase_IFXRef<IFXModel> model;
    U3DModelWG_ThrowOnOutOfMemory(IFXComponentRegistry::CreateComponent(CID_CIFXModel, IID_IFXModel, model.Out()));
    if (!model) {
        return;
    }
    BindToSceneGraph(model.Get(), sceneGraph);
    RegisterNodeName(sceneGraph, model.Get(), name);
    const U3DBase_IFXRef<IFXResourceClient> client =
        U3DBase_QueryInterface<IFXResourceClient>(model.Get(), IID_IFXResourceClient);
    if (client) {
        client->SetResourceIndex(resourceEntry);
    }
    // The model keeps the identity as its matrix for the group node.
    U3DModelWG_ThrowOnOutOfMemory(model->AddParent(groupNode));
}

// Compiles author meshes into resources of one scene graph. The library's compiler is made when the
// first set needs it, so that an occurrence whose sets are all compiled already makes none.
class LazyCompiler
{
public:
    explicit LazyCompiler(IFXSceneGraph* graph) : sceneGraph(graph) {}

    // False when the compiler cannot be made: then no set can become a resource.
    bool Available()
    {
        if (!tried) {
            tried = true;
            U3DModelWG_ThrowOnOutOfMemory(IFXComponentRegistry::CreateComponent(
                CID_CIFXAuthorGeomCompiler, IID_IFXAuthorGeomCompiler, compiler.Out()));
            if (compiler) {
                compiler->SetSceneGraph(sceneGraph);
            }
        }
        return static_cast<bool>(compiler);
    }

    // The resource's entry in palette 1, or 0 when the compilation gave no resource or the palette
    // took no entry. Only after Available answered true.
    std::uint32_t CompileAndEnter(const IFXString& name, IFXAuthorCLODMesh* mesh)
    {
        U3DBase_IFXRef<IFXAuthorCLODResource> resource;
        U3DModelWG_ThrowOnOutOfMemory(compiler->Compile(name, mesh, resource.Slot(), 0, &parameters));
        return resource ? EnterResource(sceneGraph, name, resource.Get()) : 0;
    }

private:
    IFXSceneGraph* sceneGraph;
    U3DBase_IFXRef<IFXAuthorGeomCompiler> compiler;
    bool tried = false;
    const IFXAuthorGeomCompileParams parameters = U3DModelWG_PolyRepresentationConverter::CompileParameters();
};

// One triangle set under the group node: a model node drawing on the set's resource, compiled here
// unless the cache holds it from an earlier occurrence of the set in that colour. A set that gives no
// mesh or no resource gets no model node (its name is taken once it gave a mesh), and the cache keeps
// that outcome too.
void ConvertTriangleSet(const ModelData_IndexedTriangleSet& triangleSet, IFXNode* groupNode,
                        U3DModelWG_UniqueNameGenerator& nameGenerator, IFXSceneGraph* sceneGraph,
                        LazyCompiler& compiler, const std::shared_ptr<IFXVector4>& partColor,
                        U3DModelWG_MeshResourceCache* cache)
{
    const std::shared_ptr<IFXVector4> ownColor = ToIFXColor(triangleSet.Appearance());
    const std::shared_ptr<IFXVector4>& color = ownColor ? ownColor : partColor;
    if (const std::uint32_t* compiled = cache ? cache->Find(triangleSet, color) : nullptr) {
        if (*compiled != 0) {
            AddModelNode(sceneGraph, groupNode, TriangleSetName(triangleSet, nameGenerator), *compiled);
        }
        return;
    }
    if (!compiler.Available()) {
        return;
    }
    std::uint32_t entryId = 0;
    if (const U3DModelWG_AuthorMeshPtr mesh = U3DModelWG_ITSConverter::Convert(triangleSet, color)) {
        const Base_UTF16String name = TriangleSetName(triangleSet, nameGenerator);
        entryId = compiler.CompileAndEnter(ToIFXString(name), mesh.get());
        if (entryId != 0) {
            AddModelNode(sceneGraph, groupNode, name, entryId);
        }
    }
    if (cache) {
        cache->Insert(triangleSet, color, entryId);
    }
}

bool IsTriangleSet(const ModelData_PolyShape& shape)
{
    return shape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId();
}

// The shapes of a representation that can be converted into that scene graph, or null for a null or
// empty representation or no scene graph.
const ModelData_PolyShapeList* NonEmptyShapes(const ModelData_PolyRepresentation& representation,
                                              IFXSceneGraph* sceneGraph)
{
    if (representation.IsNull() || !sceneGraph) {
        return nullptr;
    }
    const ModelData_PolyShapeList& shapes = representation.Get();
    return shapes.IsEmpty() ? nullptr : &shapes;
}

} // namespace

std::uint64_t U3DModelWG_PolyRepresentationConverter::TriangleSetCount(const ModelData_PolyRepresentation& representation)
{
    if (representation.IsNull()) {
        return 0;
    }
    const ModelData_PolyShapeList& shapes = representation.Get();
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < shapes.Size(); ++i) {
        count += IsTriangleSet(shapes.Element(i)) ? 1 : 0;
    }
    return count;
}

IFXAuthorGeomCompileParams U3DModelWG_PolyRepresentationConverter::CompileParameters()
{
    IFXAuthorGeomCompileParams parameters;
    parameters.clodGeneration = 0;
    return parameters;
}

IFXNode* U3DModelWG_PolyRepresentationConverter::Convert(const ModelData_PolyRepresentation& representation,
                                                         const Base_UTF16String& nodeName,
                                                         U3DModelWG_UniqueNameGenerator& nameGenerator,
                                                         IFXSceneGraph* sceneGraph,
                                                         const std::shared_ptr<IFXVector4>& partColor)
{
    return Convert(representation, nodeName, nameGenerator, sceneGraph, partColor, nullptr);
}

IFXNode* U3DModelWG_PolyRepresentationConverter::Convert(const ModelData_PolyRepresentation& representation,
                                                         const Base_UTF16String& nodeName,
                                                         U3DModelWG_UniqueNameGenerator& nameGenerator,
                                                         IFXSceneGraph* sceneGraph,
                                                         const std::shared_ptr<IFXVector4>& partColor,
                                                         U3DModelWG_MeshResourceCache* cache)
{
    const ModelData_PolyShapeList* shapes = NonEmptyShapes(representation, sceneGraph);
    IFXNode* groupNode = shapes ? CreateIFXGroupNode(sceneGraph, nodeName) : nullptr;
    if (!groupNode) {
        return nullptr;
    }
    LazyCompiler compiler(sceneGraph);
    for (std::size_t i = 0; i < shapes->Size(); ++i) {
        const ModelData_PolyShape& shape = shapes->Element(i);
        if (IsTriangleSet(shape)) {
            ConvertTriangleSet(ModelData_IndexedTriangleSet::Cast(shape), groupNode, nameGenerator, sceneGraph,
                               compiler, partColor, cache);
        }
    }
    return groupNode;
}

} // namespace internal
} // namespace quelt
