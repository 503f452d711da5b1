#ifndef QUELTCORE_MODELDATA_HANDLERELEASER_HXX
#define QUELTCORE_MODELDATA_HANDLERELEASER_HXX

#include <Base_Allocator.hxx>
#include <Base_Handle.hxx>

#include <utility>

namespace quelt {

// Releases the handles an object holds without recursing into the objects they free.
//
// An assembly holds instances, which hold assemblies, and so on: releasing the top of a deep chain in
// the plain way would nest one destructor call per level and exhaust the stack. Destructors hand their
// handles here instead; the outermost call releases them one after the other, and the handles that the
// freed objects hand over meanwhile join the same queue.
class ModelData_HandleReleaser
{
public:
    template <typename Handle>
    static void Release(Base_Vector<Handle>& handles) noexcept
    {
        for (Handle& handle : handles) {
            Release(handle);
        }
        handles.clear();
    }

    static void Release(Base_Handle& handle) noexcept;
};

} // namespace quelt

#endif
