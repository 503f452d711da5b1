/*
 * Attaches the nodes made by a converter to the scene graph while a model is traversed. The
 * converter holds two stacks that these methods share: the parent nodes, whose top receives the
 * next node, and one flag per open assembly or instance, telling whether it pushed a parent. Every
 * Enter therefore needs its matching Leave, or later nodes hang under the wrong parent.
 */
#include <U3DModelWG_SceneGraphVisitorWithConverter.hxx>

#include <U3DModelWG_Conversion.hxx>
#include <U3DModelWG_SceneGraphConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>

#include <IFXNode.hxx>

namespace quelt {
namespace internal {

void U3DModelWG_SceneGraphVisitorWithConverter::VisitPart(const ModelData_Part& part)
{
    if (converter->Status().WasCanceled()) {
        return;
    }
    Base_ProgressScope visit(converter->ProgressScope(), 1.0f);
    IFXNode* node = converter->Map(part);
    if (node) {
        U3DModelWG_ThrowOnOutOfMemory(node->AddParent(converter->ParentNodes().top()));
    }
}

bool U3DModelWG_SceneGraphVisitorWithConverter::VisitEnter(const ModelData_Instance& instance)
{
    Enter(converter->Status().WasCanceled() ? nullptr : converter->Map(instance));
    return true;
}

bool U3DModelWG_SceneGraphVisitorWithConverter::VisitEnter(const ModelData_Assembly& assembly)
{
    Enter(converter->Status().WasCanceled() ? nullptr : converter->Map(assembly));
    return true;
}

void U3DModelWG_SceneGraphVisitorWithConverter::VisitLeave(const ModelData_Instance&)
{
    Leave();
}

void U3DModelWG_SceneGraphVisitorWithConverter::VisitLeave(const ModelData_Assembly&)
{
    Leave();
}

void U3DModelWG_SceneGraphVisitorWithConverter::Enter(IFXNode* node)
{
    if (!node) {
        // The flag is pushed even without a node, because the matching Leave pops one either way.
        converter->NodeFlags().push(false);
        return;
    }
    // Attached before either stack changes, so a throw here leaves both as they were.
    U3DModelWG_ThrowOnOutOfMemory(node->AddParent(converter->ParentNodes().top()));
    converter->ParentNodes().push(node);
    converter->NodeFlags().push(true);
}

void U3DModelWG_SceneGraphVisitorWithConverter::Leave()
{
    const bool pushedNode = converter->NodeFlags().top();
    converter->NodeFlags().pop();
    if (pushedNode) {
        converter->ParentNodes().pop();
    }
}

} // namespace internal
} // namespace quelt
