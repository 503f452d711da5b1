#ifndef QUELTU3D_TESTS_TESTBLOCKWALKER_HXX
#define QUELTU3D_TESTS_TESTBLOCKWALKER_HXX

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

// Where one framed block lies in a byte buffer.
struct TestBlockView
{
    std::uint32_t type = 0;
    std::size_t offset = 0;     // of the block's type field
    std::size_t dataOffset = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t metadataSize = 0;
    std::size_t end = 0;        // where the next block starts
};

// Walks framed blocks in files and chains, for tests that look at written or corpus files.
class TestBlockWalker
{
public:
    static std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4 && offset + i < bytes.size(); ++i) {
            value |= std::uint32_t(bytes[offset + i]) << (8 * i);
        }
        return value;
    }

    // The blocks that follow one another from begin to end; a block whose padded sizes run past
    // end is the last one returned.
    static std::vector<TestBlockView> Walk(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
    {
        std::vector<TestBlockView> blocks;
        std::size_t at = begin;
        while (at + 12 <= end) {
            TestBlockView view;
            view.type = U32At(bytes, at);
            view.offset = at;
            view.dataSize = U32At(bytes, at + 4);
            view.metadataSize = U32At(bytes, at + 8);
            view.dataOffset = at + 12;
            view.end = view.dataOffset + Padded(view.dataSize) + Padded(view.metadataSize);
            blocks.push_back(view);
            if (view.end > end) {
                break;
            }
            at = view.end;
        }
        return blocks;
    }

    static std::vector<TestBlockView> Walk(const std::vector<std::uint8_t>& bytes)
    {
        return Walk(bytes, 0, bytes.size());
    }

    // The blocks nested in a modifier chain: after its name, chain type, attributes, the bounds
    // of attribute bits 0x1 (4 floats) and 0x2 (6 floats), padding to 4 and the modifier count.
    static std::vector<TestBlockView> WalkChain(const std::vector<std::uint8_t>& bytes, const TestBlockView& chain)
    {
        const std::size_t nameLength = std::size_t(bytes[chain.dataOffset]) | std::size_t(bytes[chain.dataOffset + 1]) << 8;
        std::size_t at = chain.dataOffset + 2 + nameLength + 4;
        const std::uint32_t attributes = U32At(bytes, at);
        at += 4 + ((attributes & 1u) ? 16 : 0) + ((attributes & 2u) ? 24 : 0);
        at = chain.dataOffset + Padded(at - chain.dataOffset) + 4;
        return Walk(bytes, at, chain.dataOffset + chain.dataSize);
    }

    static std::size_t Padded(std::size_t size) { return (size + 3) & ~std::size_t(3); }
};

} // namespace testing
} // namespace quelt

#endif
