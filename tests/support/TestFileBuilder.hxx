#ifndef QUELTU3D_TESTS_TESTFILEBUILDER_HXX
#define QUELTU3D_TESTS_TESTFILEBUILDER_HXX

#include <TestBlock.hxx>
#include <TestBlockBuilder.hxx>
#include <TestBlockTypes.hxx>
#include <TestFiles.hxx>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

// A whole U3D file: a file header block, then the added blocks in order. The header's fields
// default to what writers put there (version 0.0, profile 0, declaration size 36, UTF-8) and its
// file size is the real size of the result; every field can be changed for malformed files.
class TestFileBuilder
{
public:
    std::uint32_t headerType = TestBlockTypes::FileHeader;
    std::int16_t majorVersion = 0;
    std::int16_t minorVersion = 0;
    std::uint32_t profile = 0;
    std::uint32_t declarationSize = 36;
    std::optional<std::uint64_t> fileSize;    // the real size when not set
    std::uint32_t characterEncoding = 106;
    std::optional<double> unitsScalingFactor; // written after the encoding when set

    TestFileBuilder& Add(const TestBlock& block)
    {
        m_blocks.push_back(block);
        return *this;
    }

    TestFileBuilder& Add(const std::vector<TestBlock>& blocks)
    {
        m_blocks.insert(m_blocks.end(), blocks.begin(), blocks.end());
        return *this;
    }

    TestBlock HeaderBlock(std::uint64_t size) const
    {
        TestBlockBuilder builder;
        builder.U16(std::uint16_t(majorVersion)).U16(std::uint16_t(minorVersion)).U32(profile)
            .U32(declarationSize).U64(fileSize.value_or(size)).U32(characterEncoding);
        if (unitsScalingFactor) {
            std::uint64_t bits = 0;
            static_assert(sizeof bits == sizeof(double), "double is 64 bits");
            std::memcpy(&bits, &*unitsScalingFactor, sizeof bits);
            builder.U64(bits);
        }
        return builder.Build(headerType);
    }

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> body;
        for (const TestBlock& block : m_blocks) {
            const std::vector<std::uint8_t> framed = block.Framed();
            body.insert(body.end(), framed.begin(), framed.end());
        }
        const std::uint64_t headerSize = HeaderBlock(0).Framed().size();
        std::vector<std::uint8_t> bytes = HeaderBlock(headerSize + body.size()).Framed();
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }

    bool WriteTo(const std::string& path) const { return WriteFileBytes(path, Bytes()); }

private:
    std::vector<TestBlock> m_blocks;
};

} // namespace testing
} // namespace quelt

#endif
