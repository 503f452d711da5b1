#include <U3DModelG_Helper.hxx>

#include <U3DBase_Model.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_Node.hxx>

namespace quelt {
namespace internal {

void U3DModelG_Helper::DeleteDecodedModel(U3DBase_Model* model) noexcept
{
    if (!model) {
        return;
    }
    for (const U3DBase_Model::EntityHandle& entity : model->entities) {
        if (auto* node = dynamic_cast<U3DSchema_Node*>(entity.get())) {
            // Swapping out first: releasing a parent may end other nodes, never this one (the model holds it).
            Base_Vector<U3DSchema_EntityRef<U3DSchema_GroupNode>> parents;
            parents.swap(node->parents);
        }
    }
    delete model;
}

} // namespace internal
} // namespace quelt
