#ifndef QUELTU3D_U3DRM_CORNERLAYOUTS_HXX
#define QUELTU3D_U3DRM_CORNERLAYOUTS_HXX

#include <U3D_Export.hxx>

#include <U3DSchema_MaxMeshDescription.hxx>

#include <Base_Allocator.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

// Which indices the corners of a face carry besides the position index, for each shading description
// of a mesh declaration: a face of a base mesh chooses one with its shading id. Made once per
// declaration, however many base mesh blocks of its name follow.
class QUELTU3D_EXPORT U3DRM_CornerLayouts
{
public:
    struct Layout
    {
        bool hasNormal = false;
        bool hasDiffuse = false;
        bool hasSpecular = false;
        std::uint32_t textureLayers = 0;
    };

    // Throws BaseError_UnexpectedFormat for a shading description of more texture layers than a shader
    // has channels: the declaration is damaged.
    explicit U3DRM_CornerLayouts(const U3DSchema_MaxMeshDescription& maxMesh);

    // The layout of the shading description at shadingId, null when there is none.
    const Layout* Find(std::uint32_t shadingId) const noexcept
    {
        return shadingId < myLayouts.size() ? &myLayouts[shadingId] : nullptr;
    }

private:
    Base_Vector<Layout> myLayouts;
};

} // namespace internal
} // namespace quelt

#endif
