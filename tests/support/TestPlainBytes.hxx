#ifndef QUELTU3D_TESTS_TESTPLAINBYTES_HXX
#define QUELTU3D_TESTS_TESTPLAINBYTES_HXX

#include <TestFiles.hxx>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quelt {
namespace testing {

// Plain little-endian block data and its framing, written byte by byte. This builder stays apart
// from TestBlockBuilder on purpose: it does not use the bit-stream encoder, so the decoder is checked
// against bytes that the encoder did not make, and a fault the two share cannot hide itself.
class TestPlainBytes
{
public:
    TestPlainBytes& U8(std::uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    TestPlainBytes& U16(std::uint16_t v) { return U8(std::uint8_t(v)).U8(std::uint8_t(v >> 8)); }
    TestPlainBytes& U32(std::uint32_t v) { return U16(std::uint16_t(v)).U16(std::uint16_t(v >> 16)); }
    TestPlainBytes& F32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return U32(bits);
    }
    TestPlainBytes& String(const std::string& s)
    {
        U16(std::uint16_t(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    TestPlainBytes& Raw(const Bytes& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A column-major 4x4 matrix: the identity with a translation in elements 12 to 14.
    TestPlainBytes& Translation(float x, float y, float z)
    {
        const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
        for (float v : m) {
            F32(v);
        }
        return *this;
    }

    Bytes bytes;
};

inline Bytes Padded(Bytes b)
{
    while (b.size() % 4) {
        b.push_back(0);
    }
    return b;
}

// A whole block: type, data size, metadata size, padded data, padded metadata.
inline Bytes Block(std::uint32_t type, const Bytes& data, const Bytes& metaData = {})
{
    TestPlainBytes out;
    out.U32(type).U32(std::uint32_t(data.size())).U32(std::uint32_t(metaData.size()));
    out.Raw(Padded(data)).Raw(Padded(metaData));
    return out.bytes;
}

inline Bytes FileHeaderBlock()
{
    // Profile, version and units of a real header; the reader looks at the type only.
    TestPlainBytes data;
    data.U16(0).U16(0).U32(0).U32(36).U32(0).U32(0);
    return Block(0x00443355u, data.bytes);
}

// The file header followed by the given blocks.
inline Bytes File(std::initializer_list<Bytes> blocks)
{
    Bytes out = FileHeaderBlock();
    for (const Bytes& b : blocks) {
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

struct PlainParent
{
    std::string name;
    float x = 0, y = 0, z = 0;
};

inline TestPlainBytes NodePart(const std::string& name, const std::vector<PlainParent>& parents)
{
    TestPlainBytes data;
    data.String(name).U32(std::uint32_t(parents.size()));
    for (const PlainParent& p : parents) {
        data.String(p.name).Translation(p.x, p.y, p.z);
    }
    return data;
}

inline Bytes GroupNodeBlock(const std::string& name, const std::vector<PlainParent>& parents = {})
{
    return Block(0xFFFFFF21u, NodePart(name, parents).bytes);
}

inline Bytes ModelNodeBlock(const std::string& name, const std::vector<PlainParent>& parents,
                            const std::string& resource, std::uint32_t visibility = 1)
{
    TestPlainBytes data = NodePart(name, parents);
    data.String(resource).U32(visibility);
    return Block(0xFFFFFF22u, data.bytes);
}

// Modifier chain data without bounds: name, type, attributes 0, padding, count, blocks.
inline Bytes ChainData(const std::string& name, const std::vector<Bytes>& nested, std::uint32_t chainType = 0)
{
    TestPlainBytes data;
    data.String(name).U32(chainType).U32(0);
    data.bytes = Padded(data.bytes);
    data.U32(std::uint32_t(nested.size()));
    for (const Bytes& b : nested) {
        data.Raw(b);
    }
    return data.bytes;
}

inline Bytes ChainBlock(const std::string& name, const std::vector<Bytes>& nested)
{
    return Block(0xFFFFFF14u, ChainData(name, nested));
}

} // namespace testing
} // namespace quelt

#endif
