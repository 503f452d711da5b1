#include <U3DBase_Model.hxx>

#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_Node.hxx>

namespace quelt {
namespace internal {

U3DBase_Model::~U3DBase_Model()
{
    for (const EntityHandle& entity : entities) {
        if (U3DSchema_Node* node = dynamic_cast<U3DSchema_Node*>(entity.get())) {
            node->parents.clear();
        }
    }
}

void U3DBase_Model::Bind(const EntityHandle& entity)
{
    entities.push_back(entity);
}

} // namespace internal
} // namespace quelt
