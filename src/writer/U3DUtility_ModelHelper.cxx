/*
 * Forwards to the component registry, the scene class and the geometry converters, keeping no
 * state between calls.
 */
#include <U3DUtility_ModelHelper.hxx>

#include <U3DBase_WModel.hxx>
#include <U3DModelWG_Conversion.hxx>
#include <U3DModelWG_ITSConverter.hxx>
#include <U3DModelWG_PolyRepresentationConverter.hxx>
#include <U3DModelWG_UniqueNameGenerator.hxx>

#include <IFXComponentRegistry.hxx>
#include <IFXNode.hxx>

namespace quelt {
namespace internal {

void U3DUtility_ModelHelper::Initialize()
{
    IFXComponentRegistry::Start();
}

void U3DUtility_ModelHelper::Uninitialize()
{
    IFXComponentRegistry::Stop();
}

std::shared_ptr<U3DBase_WModel> U3DUtility_ModelHelper::CreateModel()
{
    return U3DBase_WModel::Create(1.0);
}

U3DModelWG_AuthorMeshPtr U3DUtility_ModelHelper::Convert(const ModelData_IndexedTriangleSet& triangleSet)
{
    return U3DModelWG_ITSConverter::Convert(triangleSet, nullptr);
}

void U3DUtility_ModelHelper::AddGeometryToModel(const ModelData_PolyRepresentation& representation,
                                                U3DBase_WModel& model)
{
    // Lives for this call only, so numbering starts afresh: two calls on one model can both
    // produce a group named "Part".
    U3DModelWG_UniqueNameGenerator nameGenerator;
    IFXNode* node = U3DModelWG_PolyRepresentationConverter::Convert(representation, Base_UTF16String("Part"),
                                                                    nameGenerator, model.SceneGraph(), nullptr);
    // The converter is given the scene graph but not the world node, so the link to the world node
    // is made here. When there is no node, the model's world node gets no new child.
    if (node) {
        U3DModelWG_ThrowOnOutOfMemory(node->AddParent(model.WorldNode()));
    }
}

} // namespace internal
} // namespace quelt
