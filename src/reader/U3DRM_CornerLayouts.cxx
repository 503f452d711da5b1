/*
 * Turns each shading description of a mesh declaration into one corner layout, in the same order,
 * so that a face's shading id indexes the result directly.
 */
#include <U3DRM_CornerLayouts.hxx>

#include <BaseError_UnexpectedFormat.hxx>

namespace quelt {
namespace internal {

namespace {

constexpr std::uint32_t ExcludeNormalsAttribute = 0x1;
// Tested on shadingAttributes, so it does not clash with the equal bit of meshAttributes above.
constexpr std::uint32_t DiffuseColorsAttribute = 0x1;
constexpr std::uint32_t SpecularColorsAttribute = 0x2;

// A texture layer is one of the eight texture channels of a shader.
constexpr std::uint32_t MaximumTextureLayers = 8;

} // namespace

U3DRM_CornerLayouts::U3DRM_CornerLayouts(const U3DSchema_MaxMeshDescription& maxMesh)
{
    const bool hasNormal = (maxMesh.meshAttributes & ExcludeNormalsAttribute) == 0;
    myLayouts.reserve(maxMesh.shadingDescriptions.size());
    for (const boost::intrusive_ptr<U3DSchema_ShadingDescription>& shading : maxMesh.shadingDescriptions) {
        if (shading->textureLayerCount > MaximumTextureLayers) {
            throw BaseError_UnexpectedFormat("U3D");
        }
        // Attributes 0x3 with two layers give a diffuse, a specular and two texture coordinate
        // indices per corner.
        myLayouts.push_back(Layout{hasNormal, (shading->shadingAttributes & DiffuseColorsAttribute) != 0,
                                   (shading->shadingAttributes & SpecularColorsAttribute) != 0,
                                   shading->textureLayerCount});
    }
}

} // namespace internal
} // namespace quelt
