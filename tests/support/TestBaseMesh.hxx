#ifndef QUELTU3D_TESTS_TESTBASEMESH_HXX
#define QUELTU3D_TESTS_TESTBASEMESH_HXX

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

// The content of a CLOD base mesh continuation block. The counts written are the sizes of the
// arrays unless declaredCounts gives others (face, position, normal, diffuse, specular and
// texture coordinate count). The indices a corner carries follow the counts written, unless
// shadings is set: then they follow the shading that the face's id names, as the mesh's
// declaration (TestBlocks::DeclarationFor) describes it.
struct TestBaseMesh
{
    struct Corner
    {
        std::uint32_t position = 0;
        std::uint32_t normal = 0;
        std::uint32_t diffuse = 0;
        std::uint32_t specular = 0;
        std::uint32_t textureCoord = 0;
        std::vector<std::uint32_t> layerTextureCoords; // per texture layer; textureCoord for layers not listed

        std::uint32_t TextureCoordOfLayer(std::size_t layer) const
        {
            return layer < layerTextureCoords.size() ? layerTextureCoords[layer] : textureCoord;
        }
    };

    // What one shading description of the declaration gives each corner besides its position and
    // normal index.
    struct Shading
    {
        bool diffuse = false;
        bool specular = false;
        std::uint32_t textureLayers = 0;
    };

    struct Face
    {
        std::uint32_t shadingId = 0;
        std::array<Corner, 3> corners{};
    };

    std::string name;
    std::uint32_t chainIndex = 0;
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<float, 4>> diffuseColors;
    std::vector<std::array<float, 4>> specularColors;
    std::vector<std::array<float, 4>> textureCoords;
    std::vector<Face> faces;
    std::optional<std::array<std::uint32_t, 6>> declaredCounts;
    std::optional<std::vector<Shading>> shadings;
    bool normalsExcluded = false; // the declaration's mesh attributes exclude normals (with shadings set)
    bool noCompression = false;   // shading ids and indices as plain U32, as in a file of the no-compression profile

    std::array<std::uint32_t, 6> Counts() const
    {
        if (declaredCounts) {
            return *declaredCounts;
        }
        return {std::uint32_t(faces.size()), std::uint32_t(positions.size()), std::uint32_t(normals.size()),
                std::uint32_t(diffuseColors.size()), std::uint32_t(specularColors.size()),
                std::uint32_t(textureCoords.size())};
    }
};

} // namespace testing
} // namespace quelt

#endif
