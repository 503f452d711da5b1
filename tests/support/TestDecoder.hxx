#ifndef QUELTU3D_TESTS_TESTDECODER_HXX
#define QUELTU3D_TESTS_TESTDECODER_HXX

#include <TestFiles.hxx>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A test-side reader of the files the writer layer produces: it walks the block framing, checks
// padding and chain layout, and decodes the node, declaration and base mesh blocks with the
// reader's decompressor. Anything unexpected is recorded in `problems`.
namespace quelt {
namespace testing {

struct DecodedBlock
{
    std::uint32_t type = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t metadataSize = 0;
    std::size_t offset = 0;       // of the block header in the file
    std::vector<std::uint8_t> data; // dataSize bytes
};

struct DecodedParent
{
    std::string name;
    std::array<float, 16> matrix{};
};

struct DecodedNode
{
    std::string chainName;
    bool isModel = false;
    std::string name;
    std::vector<DecodedParent> parents;
    std::string resourceName;
    std::uint32_t visibility = 0;
};

struct DecodedShadingDescription
{
    std::uint32_t attributes = 0;
    std::vector<std::uint32_t> textureCoordDimensions;
    std::uint32_t originalShadingId = 0;
};

struct DecodedDeclaration
{
    std::string chainName;
    std::string name;
    std::uint32_t chainIndex = 0;
    std::uint32_t meshAttributes = 0;
    std::uint32_t faceCount = 0, positionCount = 0, normalCount = 0;
    std::uint32_t diffuseCount = 0, specularCount = 0, texCoordCount = 0;
    std::vector<DecodedShadingDescription> shadings;
    std::uint32_t minimumResolution = 0, maximumResolution = 0;
    std::array<std::uint32_t, 3> qualityFactors{};
    std::array<float, 5> inverseQuantisation{};
    std::array<float, 3> resourceParameters{};
    std::uint32_t boneCount = 0;
};

struct DecodedCorner
{
    std::uint32_t position = 0, normal = 0, diffuse = 0, specular = 0, texCoord = 0;
};

struct DecodedFace
{
    std::uint32_t shadingId = 0;
    std::array<DecodedCorner, 3> corners;
};

struct DecodedBaseMesh
{
    std::string name;
    std::uint32_t chainIndex = 0;
    std::uint32_t faceCount = 0, positionCount = 0, normalCount = 0;
    std::uint32_t diffuseCount = 0, specularCount = 0, texCoordCount = 0;
    std::vector<std::array<float, 3>> positions, normals;
    std::vector<std::array<float, 4>> diffuseColors, specularColors, texCoords;
    std::vector<DecodedFace> faces;
};

struct DecodedFile
{
    std::int16_t majorVersion = 0, minorVersion = 0;
    std::uint32_t profile = 0;
    std::uint32_t declarationSize = 0;
    std::uint64_t fileSize = 0;
    std::uint32_t characterEncoding = 0;
    double units = 0.0;
    bool hasUnits = false;

    std::vector<DecodedBlock> blocks;  // top level, in file order
    std::vector<DecodedNode> nodes;
    std::vector<DecodedDeclaration> declarations;
    std::vector<DecodedBaseMesh> meshes;
    std::vector<std::string> problems;
};

DecodedFile DecodeFile(const std::vector<std::uint8_t>& bytes);

} // namespace testing
} // namespace quelt

#endif
