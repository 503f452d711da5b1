#ifndef QUELTU3D_TESTS_TESTBLOCK_HXX
#define QUELTU3D_TESTS_TESTBLOCK_HXX

#include <cstdint>
#include <optional>
#include <vector>

namespace quelt {
namespace testing {

// One U3D block as a test builds it: its type, its data and metadata without padding, and
// optional wrong sizes to write into its header instead of the real ones.
struct TestBlock
{
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> metadata;
    std::optional<std::uint32_t> declaredDataSize;
    std::optional<std::uint32_t> declaredMetadataSize;

    static void AppendU32(std::vector<std::uint8_t>& to, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            to.push_back(std::uint8_t(value >> (8 * i)));
        }
    }

    static void PadToFour(std::vector<std::uint8_t>& bytes, std::size_t from = 0)
    {
        while ((bytes.size() - from) % 4 != 0) {
            bytes.push_back(0);
        }
    }

    // Type, data size, metadata size, data, zero padding to 4, metadata, zero padding to 4.
    std::vector<std::uint8_t> Framed() const
    {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(12 + data.size() + metadata.size() + 6);
        AppendU32(bytes, type);
        AppendU32(bytes, declaredDataSize.value_or(std::uint32_t(data.size())));
        AppendU32(bytes, declaredMetadataSize.value_or(std::uint32_t(metadata.size())));
        bytes.insert(bytes.end(), data.begin(), data.end());
        PadToFour(bytes);
        bytes.insert(bytes.end(), metadata.begin(), metadata.end());
        PadToFour(bytes);
        return bytes;
    }
};

} // namespace testing
} // namespace quelt

#endif
