#ifndef QUELTU3D_TESTS_IFX_U3DTESTDECODER_HXX
#define QUELTU3D_TESTS_IFX_U3DTESTDECODER_HXX

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A test-side reader of the files the writer layer produces: it walks the block framing, checks
// padding and chain layout, and decodes the node, declaration and base mesh blocks with the
// reader's decompressor. Anything unexpected is recorded in `problems`.
namespace ifxtest {

struct Block
{
    std::uint32_t type = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t metadataSize = 0;
    std::size_t offset = 0;       // of the block header in the file
    std::vector<std::uint8_t> data; // dataSize bytes
};

struct Parent
{
    std::string name;
    std::array<float, 16> matrix{};
};

struct Node
{
    std::string chainName;
    bool isModel = false;
    std::string name;
    std::vector<Parent> parents;
    std::string resourceName;
    std::uint32_t visibility = 0;
};

struct ShadingDescription
{
    std::uint32_t attributes = 0;
    std::vector<std::uint32_t> textureCoordDimensions;
    std::uint32_t originalShadingId = 0;
};

struct Declaration
{
    std::string chainName;
    std::string name;
    std::uint32_t chainIndex = 0;
    std::uint32_t meshAttributes = 0;
    std::uint32_t faceCount = 0, positionCount = 0, normalCount = 0;
    std::uint32_t diffuseCount = 0, specularCount = 0, texCoordCount = 0;
    std::vector<ShadingDescription> shadings;
    std::uint32_t minimumResolution = 0, maximumResolution = 0;
    std::array<std::uint32_t, 3> qualityFactors{};
    std::array<float, 5> inverseQuantisation{};
    std::array<float, 3> resourceParameters{};
    std::uint32_t boneCount = 0;
};

struct Corner
{
    std::uint32_t position = 0, normal = 0, diffuse = 0, specular = 0, texCoord = 0;
};

struct Face
{
    std::uint32_t shadingId = 0;
    std::array<Corner, 3> corners;
};

struct BaseMesh
{
    std::string name;
    std::uint32_t chainIndex = 0;
    std::uint32_t faceCount = 0, positionCount = 0, normalCount = 0;
    std::uint32_t diffuseCount = 0, specularCount = 0, texCoordCount = 0;
    std::vector<std::array<float, 3>> positions, normals;
    std::vector<std::array<float, 4>> diffuseColors, specularColors, texCoords;
    std::vector<Face> faces;
};

struct File
{
    std::int16_t majorVersion = 0, minorVersion = 0;
    std::uint32_t profile = 0;
    std::uint32_t declarationSize = 0;
    std::uint64_t fileSize = 0;
    std::uint32_t characterEncoding = 0;
    double units = 0.0;
    bool hasUnits = false;

    std::vector<Block> blocks;  // top level, in file order
    std::vector<Node> nodes;
    std::vector<Declaration> declarations;
    std::vector<BaseMesh> meshes;
    std::vector<std::string> problems;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
File Decode(const std::vector<std::uint8_t>& bytes);

} // namespace ifxtest

#endif
