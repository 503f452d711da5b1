#ifndef QUELTU3D_U3DSCHEMA_ENTITYREF_HXX
#define QUELTU3D_U3DSCHEMA_ENTITYREF_HXX

#include <Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>
#include <boost/variant.hpp>

namespace quelt {
namespace internal {

// A reference from one entity to another of class T. The file names the target; after
// resolution the name is replaced by a counted handle to it. A reference that still holds
// a name, the empty one included, has no target.
template <typename T>
using U3DSchema_EntityRef = boost::variant<Base_String, boost::intrusive_ptr<T>>;

// The resolved target of a reference, or null while it holds a name.
template <typename T>
T* U3DSchema_RefTarget(const U3DSchema_EntityRef<T>& reference) noexcept
{
    const boost::intrusive_ptr<T>* handle = boost::get<boost::intrusive_ptr<T>>(&reference);
    return handle ? handle->get() : nullptr;
}

// The name that an unresolved reference holds, or null once it is resolved.
template <typename T>
const Base_String* U3DSchema_RefName(const U3DSchema_EntityRef<T>& reference) noexcept
{
    return boost::get<Base_String>(&reference);
}

} // namespace internal
} // namespace quelt

#endif
