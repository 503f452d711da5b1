#ifndef QUELTU3D_U3DRM_NAMEHASH_HXX
#define QUELTU3D_U3DRM_NAMEHASH_HXX

#include <U3D_Export.hxx>

#include <Base_Allocator.hxx>

#include <cstddef>
#include <functional>
#include <string_view>

namespace quelt {
namespace internal {

// Hash of a block name over its bytes, for the name maps of a parse.
struct QUELTU3D_EXPORT U3DRM_NameHash
{
    std::size_t operator()(const Base_String& name) const noexcept
    {
        return std::hash<std::string_view>()(std::string_view(name.data(), name.size()));
    }
};

} // namespace internal
} // namespace quelt

#endif
