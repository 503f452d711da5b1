#ifndef QUELTU3D_U3DBASE_MODEL_HXX
#define QUELTU3D_U3DBASE_MODEL_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <boost/container/deque.hpp>
#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

// A decoded U3D file: the block entities in the order their drivers finished them.
// Appending never moves the handles already held.
class QUELTU3D_EXPORT U3DBase_Model
{
public:
    using EntityHandle = boost::intrusive_ptr<U3DSchema_BaseEntity>;

    U3DBase_Model() = default;
    U3DBase_Model(const U3DBase_Model&) = delete;
    U3DBase_Model& operator=(const U3DBase_Model&) = delete;

    // A file may name a group node as its own ancestor, and resolved parents then hold one
    // another in a cycle. The model releases the parent references of the nodes it holds, so
    // that no such cycle outlives it.
    ~U3DBase_Model();

    void Bind(const EntityHandle& entity);

    boost::container::deque<EntityHandle, Base_Allocator<EntityHandle>> entities;
};

} // namespace internal
} // namespace quelt

#endif
