#ifndef QUELTU3D_U3DMODELG_HELPER_HXX
#define QUELTU3D_U3DMODELG_HELPER_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_EntityRef.hxx>

#include <boost/intrusive_ptr.hpp>

namespace quelt {
namespace internal {

class QUELTU3D_EXPORT U3DModelG_Helper
{
public:
    // The resolved entity of a reference, or null while it still holds a name.
    template <typename T>
    static boost::intrusive_ptr<T> GetFromVariant(const U3DSchema_EntityRef<T>& reference)
    {
        const boost::intrusive_ptr<T>* handle = boost::get<boost::intrusive_ptr<T>>(&reference);
        return handle ? *handle : boost::intrusive_ptr<T>();
    }
};

} // namespace internal
} // namespace quelt

#endif
