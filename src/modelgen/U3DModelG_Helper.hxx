#ifndef QUELTU3D_U3DMODELG_HELPER_HXX
#define QUELTU3D_U3DMODELG_HELPER_HXX

#include <U3DSchema_EntityRef.hxx>

#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

class U3DBase_Model;

class U3DModelG_Helper
{
public:
    // The resolved entity of a reference, or null while it still holds a name.
    template <typename T>
    static boost::intrusive_ptr<T> GetFromVariant(const U3DSchema_EntityRef<T>& reference)
    {
        const boost::intrusive_ptr<T>* handle = boost::get<boost::intrusive_ptr<T>>(&reference);
        return handle ? *handle : boost::intrusive_ptr<T>();
    }

    // Deleter of a decoded model. Parent references are counted handles, and a file may name its group
    // nodes as each other's parents; such a cycle would keep its nodes alive for ever. The parents of every
    // bound node are cleared first, then the model is deleted.
    static void DeleteDecodedModel(U3DBase_Model* model) noexcept;
};

} // namespace internal
} // namespace quelt

#endif
