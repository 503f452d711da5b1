#ifndef QUELTU3D_U3DBASE_NAMEHASH_HXX
#define QUELTU3D_U3DBASE_NAMEHASH_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>

#include <cstddef>
#include <functional>
#include <string_view>

namespace quelt {
namespace internal {

// Hash of a U3D name over its bytes: block names in the name maps of a parse, material names when
// the model is built.
struct QUELTU3D_EXPORT U3DBase_NameHash
{
    std::size_t operator()(const Base_String& name) const noexcept
    {
        return std::hash<std::string_view>()(std::string_view(name.data(), name.size()));
    }
};

} // namespace internal
} // namespace quelt

#endif
