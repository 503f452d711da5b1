#ifndef QUELTU3D_U3DBASE_MODEL_HXX
#define QUELTU3D_U3DBASE_MODEL_HXX

#include <U3DSchema_BaseEntity.hxx>

#include <Base_Allocator.hxx>

#include <boost/container/deque.hpp>
#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

// A decoded U3D file: the block entities in the order their drivers finished them.
// Appending never moves the handles already held.
class U3DBase_Model
{
public:
    using EntityHandle = boost::intrusive_ptr<U3DSchema_BaseEntity>;

    void Bind(const EntityHandle& entity);

    boost::container::deque<EntityHandle, Base_Allocator<EntityHandle>> entities;
};

} // namespace internal
} // namespace quelt

#endif
