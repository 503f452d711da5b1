/*
 * Makes a scene node for each assembly, instance or part handed to a Map overload, or returns null
 * when the element gets none. Placement travels by node matrix: an instance node carries its own,
 * while an unnamed instance of a named assembly gets no node and leaves its matrix on a pending
 * stack. The Map call for that assembly takes it from there, so an instance has to be mapped
 * before the assembly it refers to. Part geometry is delegated to the polygon converter, which
 * shares the name generator and the mesh resource cache across all calls on one converter.
 */
#include <U3DModelWG_SceneGraphConverter.hxx>

#include <U3DBase_WModel.hxx>
#include <U3DModelWG_Conversion.hxx>
#include <U3DModelWG_PolyRepresentationConverter.hxx>
#include <U3D_WriterParameters.hxx>
#include <Base_WriterParametersImpl.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_RepresentationSelector.hxx>

#include <IFXNode.hxx>

namespace quelt {
namespace internal {

namespace {

// Sets the matrix for parent index 0. A null node is accepted, so callers can pass on the result
// of a creation that failed or gave nothing.
void SetParentMatrix(IFXNode* node, const IFXMatrix4x4& matrix)
{
    if (node) {
        node->SetMatrix(0, matrix);
    }
}

} // namespace

U3DModelWG_SceneGraphConverter::U3DModelWG_SceneGraphConverter(const U3D_WriterParameters& parameters,
                                                               Base_ProgressScope& scope)
    : outputModel(U3DBase_WModel::Create(parameters.Impl()->UnitCoef())), progressScope(&scope),
      defaultSelector(Base_WriterParametersImpl().RepresentationSelector())
{
    // The world node lies at the bottom of the stack, so that top-level elements have a parent
    // too.
    parentNodes.push(outputModel->WorldNode());
}

U3DModelWG_SceneGraphConverter::~U3DModelWG_SceneGraphConverter() = default;

IFXNode* U3DModelWG_SceneGraphConverter::Map(const ModelData_Assembly& assembly)
{
    // Returning before the loop loses no placement: MapUnnamedInstance queues one only for a
    // reference that has a name.
    if (assembly.IsNull() || assembly.Name().IsEmpty()) {
        return nullptr;
    }
    IFXNode* node = CreateIFXGroupNode(outputModel->SceneGraph(), nameGenerator.UniqueName(assembly));
    // Entries above the match belong to assemblies that were never entered and are dropped. With A
    // then B queued, mapping A discards B, applies A's matrix and stops; an assembly that matches
    // nothing empties both stacks.
    while (!pendingTransformations.empty()) {
        const bool meantForThis = pendingTargets.top() == assembly.Impl();
        if (meantForThis) {
            // The placement of the unnamed instance that led here.
            SetParentMatrix(node, ToIFXMatrix(pendingTransformations.top()));
        }
        // The two stacks run in parallel and must be pushed and popped together.
        pendingTransformations.pop();
        pendingTargets.pop();
        if (meantForThis) {
            break;
        }
    }
    return node;
}

IFXNode* U3DModelWG_SceneGraphConverter::Map(const ModelData_Instance& instance)
{
    if (instance.IsNull()) {
        return nullptr;
    }
    if (instance.Name().IsEmpty()) {
        return instance.HasTransformation() ? MapUnnamedInstance(instance) : nullptr;
    }
    IFXNode* node = CreateIFXGroupNode(outputModel->SceneGraph(), nameGenerator.UniqueName(instance));
    if (instance.HasTransformation()) {
        SetParentMatrix(node, ToIFXMatrix(instance.Transformation()));
    }
    return node;
}

IFXNode* U3DModelWG_SceneGraphConverter::MapUnnamedInstance(const ModelData_Instance& instance)
{
    const ModelData_SceneGraphElement reference = instance.Reference();
    Base_UTF16String name;
    static const Base_UTF16String shadowPrefix("Shadow_Instance_");
    static const Base_UTF16String partInfix("_Instance_");
    const Base_UTF16String referenceName = reference.IsNull() ? Base_UTF16String() : reference.Name();
    // This also catches a null reference, so TypeId below is asked only of a real element.
    if (referenceName.IsEmpty()) {
        name = U3DModelWG_Concatenate(shadowPrefix, instanceNameGenerator.UniqueName(instance), Base_UTF16String());
    } else if (reference.TypeId() == ModelData_Part::GetTypeId()) {
        name = U3DModelWG_Concatenate(referenceName, partInfix, instanceNameGenerator.UniqueName(instance));
    } else if (reference.TypeId() == ModelData_Assembly::GetTypeId()) {
        // The assembly's own node carries the placement.
        pendingTransformations.push(instance.Transformation());
        pendingTargets.push(reference.Impl());
        return nullptr;
    } else {
        return nullptr;
    }
    IFXNode* node = CreateIFXGroupNode(outputModel->SceneGraph(), name);
    SetParentMatrix(node, ToIFXMatrix(instance.Transformation()));
    return node;
}

IFXNode* U3DModelWG_SceneGraphConverter::Map(const ModelData_Part& part)
{
    if (part.IsNull()) {
        return nullptr;
    }
    const std::shared_ptr<IFXVector4> partColor = ToIFXColor(part.Appearance());
    // Which representation is exported is the default parameters' choice; the caller's selector only
    // decided what was loaded.
    const ModelData_PolyRepresentation representation =
        part.PartImpl()->Representation(defaultSelector.get());
    // The name is requested before the conversion, even if that then yields no node.
    const Base_UTF16String name = nameGenerator.UniqueName(part);
    IFXNode* node = U3DModelWG_PolyRepresentationConverter::Convert(representation, name, nameGenerator,
                                                                     outputModel->SceneGraph(), partColor,
                                                                     &meshResources);
    SetParentMatrix(node, IFXMatrix4x4());
    return node;
}

} // namespace internal
} // namespace quelt
