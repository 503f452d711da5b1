#include <U3DBase_Model.hxx>

namespace quelt {
namespace internal {

void U3DBase_Model::Bind(const EntityHandle& entity)
{
    entities.push_back(entity);
}

} // namespace internal
} // namespace quelt
