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

#include <algorithm>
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

// One triangle set as a compiled resource and the model node that shows it; the resource's entry in
// palette 1. A set that gives no mesh or whose compilation gives no resource leaves nothing behind
// (entry 0).
std::uint32_t ConvertTriangleSet(const ModelData_IndexedTriangleSet& triangleSet, IFXNode* groupNode,
                                 U3DModelWG_UniqueNameGenerator& nameGenerator, IFXSceneGraph* sceneGraph,
                                 IFXAuthorGeomCompiler& compiler, const IFXAuthorGeomCompileParams& parameters,
                                 const std::shared_ptr<IFXVector4>& partColor)
{
    const std::shared_ptr<IFXVector4> ownColor = ToIFXColor(triangleSet.Appearance());
    const U3DModelWG_AuthorMeshPtr mesh = U3DModelWG_ITSConverter::Convert(triangleSet, ownColor ? ownColor : partColor);
    if (!mesh) {
        return 0;
    }
    const Base_UTF16String name = TriangleSetName(triangleSet, nameGenerator);
    const IFXString resourceName = ToIFXString(name);

    U3DBase_IFXRef<IFXAuthorCLODResource> resource;
    U3DModelWG_ThrowOnOutOfMemory(compiler.Compile(resourceName, mesh.get(), resource.Slot(), 0, &parameters));
    if (!resource) {
        return 0;
    }
    const std::uint32_t entryId = EnterResource(sceneGraph, resourceName, resource.Get());
    if (entryId == 0) {
        return 0;
    }
    AddModelNode(sceneGraph, groupNode, name, entryId);
    return entryId;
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
                                                         U3DModelWG_MeshResourceCache::Entries* compiled)
{
    const ModelData_PolyShapeList* shapes = NonEmptyShapes(representation, sceneGraph);
    IFXNode* groupNode = shapes ? CreateIFXGroupNode(sceneGraph, nodeName) : nullptr;
    if (!groupNode) {
        return nullptr;
    }
    if (compiled) {
        compiled->assign(shapes->Size(), 0);
    }

    U3DBase_IFXRef<IFXAuthorGeomCompiler> compiler;
    U3DModelWG_ThrowOnOutOfMemory(
        IFXComponentRegistry::CreateComponent(CID_CIFXAuthorGeomCompiler, IID_IFXAuthorGeomCompiler, compiler.Out()));
    if (!compiler) {
        // Without a compiler no triangle set can become a resource: the part keeps an empty group.
        return groupNode;
    }
    compiler->SetSceneGraph(sceneGraph);
    const IFXAuthorGeomCompileParams parameters = CompileParameters();

    for (std::size_t i = 0; i < shapes->Size(); ++i) {
        const ModelData_PolyShape& shape = shapes->Element(i);
        if (!IsTriangleSet(shape)) {
            continue;
        }
        const std::uint32_t entryId = ConvertTriangleSet(ModelData_IndexedTriangleSet::Cast(shape), groupNode,
                                                         nameGenerator, sceneGraph, *compiler.Get(), parameters,
                                                         partColor);
        if (compiled) {
            (*compiled)[i] = entryId;
        }
    }
    return groupNode;
}

IFXNode* U3DModelWG_PolyRepresentationConverter::Place(const ModelData_PolyRepresentation& representation,
                                                       const Base_UTF16String& nodeName,
                                                       U3DModelWG_UniqueNameGenerator& nameGenerator,
                                                       IFXSceneGraph* sceneGraph,
                                                       const U3DModelWG_MeshResourceCache::Entries& compiled)
{
    const ModelData_PolyShapeList* shapes = NonEmptyShapes(representation, sceneGraph);
    IFXNode* groupNode = shapes ? CreateIFXGroupNode(sceneGraph, nodeName) : nullptr;
    if (!groupNode) {
        return nullptr;
    }
    const std::size_t count = std::min<std::size_t>(shapes->Size(), compiled.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ModelData_PolyShape& shape = shapes->Element(i);
        if (compiled[i] == 0 || !IsTriangleSet(shape)) {
            continue;
        }
        const Base_UTF16String name = TriangleSetName(ModelData_IndexedTriangleSet::Cast(shape), nameGenerator);
        AddModelNode(sceneGraph, groupNode, name, compiled[i]);
    }
    return groupNode;
}

} // namespace internal
} // namespace quelt
