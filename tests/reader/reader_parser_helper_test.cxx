/*
 * Checks the stateless helpers that the block drivers share: size rounding, block type classes,
 * the file header test, the filter for unsupported group names and the dispatch of one block to
 * its driver. Tables cover the edges of each rule, and the name filter is also compared with
 * equivalent regular expressions on generated names. The last test needs a bench, because dispatch
 * writes to a context and a model.
 */
#include <TestPlainBytes.hxx>
#include <TestDriverBench.hxx>

#include <U3DRM_ParserHelper.hxx>
#include <U3DSchema_GroupNode.hxx>

#include <BaseError_UnsupportedVersion.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <regex>
#include <string>

using namespace quelt;
using namespace quelt::internal;

TEST(ReaderParserHelper, AlignmentAndPadding)
{
    // Sizes round up to a multiple of four in 32-bit arithmetic. 0xFFFFFFFC is the largest that
    // stays as it is; from 0xFFFFFFFD on the result wraps to 0, so a caller must check the
    // unrounded size as well.
    const std::pair<std::uint32_t, std::uint32_t> aligned[] = {
        {0, 0}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 8}, {0xFFFFFFFCu, 0xFFFFFFFCu}, {0xFFFFFFFDu, 0}, {0xFFFFFFFFu, 0},
    };
    for (const auto& c : aligned) {
        EXPECT_EQ(U3DRM_ParserHelper::AlignBytesNumber(c.first), c.second) << c.first;
    }
    EXPECT_EQ(U3DRM_ParserHelper::GetPadding(5), 3u);
    EXPECT_EQ(U3DRM_ParserHelper::GetPadding(8), 0u);
}

TEST(ReaderParserHelper, BlockTypeClasses)
{
    // The low range runs from 0x100 to 0xFFFFFF, with 0xFF and 0x1000000 just outside. It takes in
    // 0x00443355, the type that opens a file. Above it, types count one by one: 0xFFFFFF16 does
    // and 0xFFFFFF14 does not.
    const std::pair<std::uint32_t, bool> thirdEdition[] = {
        {0xFF, false}, {0x100, true}, {0xFFFFFF, true}, {0x1000000, false}, {0xFFFFFF16u, true}, {0xFFFFFF14u, false},
        {0x00443355u, true},
    };
    for (const auto& c : thirdEdition) {
        EXPECT_EQ(U3DRM_ParserHelper::IsThirdEdition(c.first), c.second) << std::hex << c.first;
    }
    EXPECT_TRUE(U3DRM_ParserHelper::IsShadingModifier(0xFFFFFF45u));
    EXPECT_FALSE(U3DRM_ParserHelper::IsShadingModifier(0xFFFFFF53u));
}

TEST(ReaderParserHelper, CheckU3DTypeGivesThePaddedHeaderSize)
{
    // Little-endian words: type 0x00443355, data size 5, metadata size 6. Each size is padded
    // separately, 8 + 8 = 16, and the twelve header bytes are not included.
    const std::uint8_t header[12] = {0x55, 0x33, 0x44, 0x00, 5, 0, 0, 0, 6, 0, 0, 0};
    U3DRM_Decompressor reader;
    std::uint32_t size = 77;
    EXPECT_TRUE(U3DRM_ParserHelper::CheckU3DType(Base_ByteView{header, header + 12}, reader, size));
    EXPECT_EQ(size, 16u);

    const std::uint8_t other[12] = {0x21, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 6, 0, 0, 0};
    // The marker value shows that a failed check leaves the output as it was.
    size = 77;
    EXPECT_FALSE(U3DRM_ParserHelper::CheckU3DType(Base_ByteView{other, other + 12}, reader, size));
    EXPECT_EQ(size, 77u);
}

TEST(ReaderParserHelper, UnsupportedGroupNames)
{
    // Brackets must be the first and last characters of at least two, so "<a>b>" matches and "<"
    // does not. The camera word may stand anywhere, with only its first letter free in case, while
    // "Ground" must be the whole name. A line break defeats the first two rules.
    const std::pair<const char*, bool> cases[] = {
        {"<>", true},        {"<World>", true},  {"<a>b>", true},   {"<World", false},  {"x<World>", false},
        {"MainCamera", true}, {"camera", true},  {"Camera1", true}, {"CAMERA", false}, {"cAmera", false},
        {"Ground", true},    {"ground", false},  {"Ground1", false}, {"", false},       {"<", false},
        {"Box01", false},    {"<a\nb>", false},  {"my\rcamera", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U3DRM_ParserHelper::IsNotSupportedGroup(Base_String(c.first)), c.second) << c.first;
    }
}

// The hand-written matcher answers as the two expressions would, over random short names
// drawn from the characters that matter.
TEST(ReaderParserHelper, UnsupportedGroupNamesAgreeWithRegularExpressions)
{
    // In the default grammar a dot does not match a line feed or carriage return, which is where
    // the line break rule comes from.
    const std::regex bracketed("^<.*>");
    const std::regex camera(".*[cC]amera.*");
    const char alphabet[] = {'<', '>', 'c', 'C', 'a', 'm', 'e', 'r', '\n', '\r', 'G', 'x'};
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> pick(0, sizeof(alphabet) - 1);
    for (int i = 0; i < 20000; ++i) {
        std::string name;
        const int n = length(random);
        // Seed some names with the word so that both answers occur often.
        if (i % 3 == 0) {
            name = (i % 2) ? "camera" : "Camera";
        }
        for (int k = 0; k < n; ++k) {
            // The modulus is size + 1, so a character can also go at the end, and an empty name
            // does not divide by zero. Insertions may split the seeded word, which yields near
            // misses.
            name.insert(name.begin() + (random() % (name.size() + 1)), alphabet[pick(random)]);
        }
        if (i % 5 == 0) {
            name = "<" + name + ">";
        }
        const bool expected =
            std::regex_match(name, bracketed) || std::regex_match(name, camera) || name == "Ground";
        ASSERT_EQ(U3DRM_ParserHelper::IsNotSupportedGroup(Base_String(name.c_str(), name.size())), expected)
            << "name of " << name.size() << " bytes: " << name;
    }
}

TEST(ReaderParserHelper, UnsupportedGroupNamesOfTheLongestLength)
{
    // 65535 is the most that a 16-bit length prefix can express.
    Base_String name(65535, 'x');
    EXPECT_FALSE(U3DRM_ParserHelper::IsNotSupportedGroup(name));
    name.front() = '<';
    name.back() = '>';
    EXPECT_TRUE(U3DRM_ParserHelper::IsNotSupportedGroup(name));
    name[30000] = '\n';
    EXPECT_FALSE(U3DRM_ParserHelper::IsNotSupportedGroup(name));
    Base_String longCamera(65535, 'y');
    // 65529 + 6 = 65535, so the word ends on the very last character.
    longCamera.replace(65529, 6, "Camera");
    EXPECT_TRUE(U3DRM_ParserHelper::IsNotSupportedGroup(longCamera));
}

TEST(ReaderParserHelper, ParseEntityDecodesOneBlockOrDeclines)
{
    quelt::testing::TestDriverBench t;
    auto group = t.Paste(0xFFFFFF21u, quelt::testing::NodePart("G", {}).bytes);
    ASSERT_TRUE(group);
    EXPECT_EQ(static_cast<U3DSchema_GroupNode&>(*group).name, "G");
    EXPECT_EQ(t.model->entities.size(), 1u);

    boost::intrusive_ptr<U3DSchema_BaseEntity> untouched = group;
    Base_ByteView none;
    // A type without a driver returns false and leaves the passed pointer alone, so a caller must
    // test the result before using the entity.
    EXPECT_FALSE(U3DRM_ParserHelper::ParseEntity(0xFFFFFF3Cu, none, t.context, untouched));
    EXPECT_EQ(untouched, group);
    // An unsupported edition throws instead of returning false, even with no data to read.
    EXPECT_THROW(U3DRM_ParserHelper::ParseEntity(0xFFFFFF16u, none, t.context, untouched),
                 BaseError_UnsupportedVersion);
}
