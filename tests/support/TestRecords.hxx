#ifndef QUELTU3D_TESTS_TESTRECORDS_HXX
#define QUELTU3D_TESTS_TESTRECORDS_HXX

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

// Plain records that the block layouts of TestBlocks are written from.

using Matrix = std::array<float, 16>; // column by column, translation in 12 to 14

inline Matrix Identity()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

inline Matrix Translation(float x, float y, float z)
{
    Matrix m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

// A node's parent entry: the parent's name (empty for the world) and the node's transform.
struct TestParent
{
    std::string name;
    Matrix transform = Identity();
};

struct TestMaterial
{
    std::uint32_t attributes = 0x3F;
    std::array<float, 3> ambient{0.2f, 0.2f, 0.2f};
    std::array<float, 3> diffuse{0.8f, 0.8f, 0.8f};
    std::array<float, 3> specular{0, 0, 0};
    std::array<float, 3> emissive{0, 0, 0};
    float reflectivity = 0.1f;
    float opacity = 1.0f;
};

struct TestShadingDescription
{
    std::uint32_t attributes = 0;
    std::vector<std::uint32_t> textureCoordDimensions; // one per texture layer
    std::uint32_t originalShadingId = 0;
};

// A CLOD mesh declaration with the defaults of a base-only mesh.
struct TestMeshDeclaration
{
    std::string name;
    std::uint32_t chainIndex = 0;
    std::uint32_t meshAttributes = 0;
    std::uint32_t faceCount = 0;
    std::uint32_t positionCount = 0;
    std::uint32_t normalCount = 0;
    std::uint32_t diffuseColorCount = 0;
    std::uint32_t specularColorCount = 0;
    std::uint32_t textureCoordCount = 0;
    std::vector<TestShadingDescription> shadings{TestShadingDescription{}};
    std::uint32_t minimumResolution = 0;
    std::uint32_t finalMaximumResolution = 0;
    std::array<std::uint32_t, 3> qualityFactors{1000, 1000, 1000};
    std::array<float, 5> inverseQuants{6.1035156e-5f, 6.1035156e-5f, 6.1035156e-5f, 6.1035156e-5f, 6.1035156e-5f};
    std::array<float, 3> resourceParameters{0.9f, 0.5f, 0.985f};
    std::uint32_t boneCount = 0;
};

} // namespace testing
} // namespace quelt

#endif
