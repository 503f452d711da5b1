// Lit texture shaders, material resources and shading modifiers decoded from their block data.

#include <TestDriverBench.hxx>

#include <IFXBitStreamEncoder.hxx>
#include <U3DRM_LitTextureShaderDriver.hxx>
#include <U3DRM_MaterialResourceDriver.hxx>
#include <U3DRM_ShadingModifierDriver.hxx>
#include <U3DSchema_LitTextureShader.hxx>
#include <U3DSchema_MaterialResource.hxx>
#include <U3DSchema_ShadingModifier.hxx>
#include <U3DSchema_TextureInfo.hxx>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quelt {
namespace {

using internal::U3DSchema_LitTextureShader;
using internal::U3DSchema_MaterialResource;
using internal::U3DSchema_ShadingModifier;

// Gives the name a reference still holds, or a marker text when it holds an entity and
// U3DSchema_RefName returns null. A comparison with the expected names then fails readably instead
// of reading through a null pointer.
std::string NameOf(const internal::U3DSchema_EntityRef<U3DSchema_LitTextureShader>& reference)
{
    const Base_String* name = internal::U3DSchema_RefName(reference);
    return name ? std::string(name->begin(), name->end()) : std::string("<resolved>");
}

// Encodes a material as name, attributes and 14 floats that count up from first: four colours of
// 3, then reflectivity and opacity. As no two floats are equal, a swapped or skipped field shows
// up in the comparison. With first = 1, ambient is 1 to 3 and opacity is 14.
std::vector<std::uint8_t> MaterialBlock(const std::string& name, float first)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteString(name);
    encoder.WriteU32(0x3F);
    for (int value = 0; value < 14; ++value) {
        encoder.WriteF32(first + float(value));
    }
    return encoder.Finish();
}

TEST(ReaderMaterialTest, FieldsInBlockOrderAndFirstOfANameRegistered)
{
    testing::TestDriverBench bench;
    internal::U3DRM_MaterialResourceDriver driver;
    auto first = bench.Paste<U3DSchema_MaterialResource>(driver, MaterialBlock("Box010", 1.0f));
    // Same name, driver and bench as the first, but with floats from 100 to 113, so the two
    // materials meet in one context and can still be told apart.
    auto second = bench.Paste<U3DSchema_MaterialResource>(driver, MaterialBlock("Box010", 100.0f));

    EXPECT_EQ(first->name, "Box010");
    EXPECT_EQ(first->attributes, 0x3Fu);
    EXPECT_EQ(first->ambient, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(first->diffuse, (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(first->specular, (std::array<float, 3>{7, 8, 9}));
    EXPECT_EQ(first->emissive, (std::array<float, 3>{10, 11, 12}));
    EXPECT_EQ(first->reflectivity, 13.0f);
    EXPECT_EQ(first->opacity, 14.0f);

    // Both materials enter the model in the order they were read. Only the name table turns the
    // second one away, so references by name lead to the first.
    ASSERT_EQ(bench.model->entities.size(), 2u);
    EXPECT_EQ(bench.model->entities[0].get(), first.get());
    EXPECT_EQ(bench.model->entities[1].get(), second.get());
    ASSERT_EQ(bench.context.materials.size(), 1u);
    EXPECT_EQ(bench.context.materials.begin()->second.get(), first.get());
}

TEST(ReaderMaterialTest, BlockCutAfterDiffuseLeavesTheRestZero)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteString("m");
    encoder.WriteU32(0x3F);
    // Six floats fill ambient with 1 to 3 and diffuse with 4 to 6, and the data ends where
    // specular would begin. Numbers missing at the end are no error: their fields read as zero.
    for (int value = 1; value <= 6; ++value) {
        encoder.WriteF32(float(value));
    }
    testing::TestDriverBench bench;
    internal::U3DRM_MaterialResourceDriver driver;
    auto material = bench.Paste<U3DSchema_MaterialResource>(driver, encoder.Finish());

    EXPECT_EQ(material->diffuse, (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(material->specular, (std::array<float, 3>{}));
    EXPECT_EQ(material->emissive, (std::array<float, 3>{}));
    EXPECT_EQ(material->reflectivity, 0.0f);
    EXPECT_EQ(material->opacity, 0.0f);
}

TEST(ReaderLitTextureShaderTest, FieldsAndMaterialNameWithTextureLayersIgnored)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteString("Box010");
    encoder.WriteU32(7);         // chain index
    encoder.WriteU32(1);         // attributes
    encoder.WriteF32(0.5f);      // alpha test reference
    encoder.WriteU32(0x617);     // alpha test function
    encoder.WriteU32(0x606);     // colour blend function
    encoder.WriteU32(1);         // render pass flags
    encoder.WriteU32(3);         // shader channels
    encoder.WriteString("Box010 material");
    // Whatever follows the material name has to be left alone without making the block fail.
    encoder.WriteString("a texture layer the reader does not decode");
    encoder.WriteF32(1.0f);

    testing::TestDriverBench bench;
    internal::U3DRM_LitTextureShaderDriver driver;
    auto shader = bench.Paste<U3DSchema_LitTextureShader>(driver, encoder.Finish());

    EXPECT_EQ(shader->name, "Box010");
    EXPECT_EQ(shader->chainIndex, 7u);
    EXPECT_EQ(shader->attributes, 1u);
    EXPECT_EQ(shader->alphaTestReference, 0.5f);
    EXPECT_EQ(shader->alphaTestFunction, 0x617u);
    EXPECT_EQ(shader->colorBlendFunction, 0x606u);
    EXPECT_EQ(shader->renderPassFlags, 1u);
    EXPECT_EQ(shader->shaderChannels, 3u);
    // No EntityVisitor runs here, so the reference still holds the name exactly as the driver read
    // it.
    const Base_String* material = internal::U3DSchema_RefName(shader->material);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(*material, "Box010 material");

    // The texture info exists although no layer was decoded, so code that reads it need not expect
    // null. Its intensity of 0 shows that the 1.0f written last was not taken for it.
    ASSERT_TRUE(shader->textureInfo);
    EXPECT_EQ(shader->textureInfo->textureIntensity, 0.0f);
    const Base_String* texture = internal::U3DSchema_RefName(shader->textureInfo->textureName);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->empty());

    EXPECT_EQ(bench.context.litTextureShaders.count(Base_String("Box010")), 1u);
    ASSERT_EQ(bench.model->entities.size(), 1u);
}

// A shading modifier block whose shader lists are given as lists of names.
std::vector<std::uint8_t> ShadingModifierBlock(const std::vector<std::vector<std::string>>& lists)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteString("Box01");
    encoder.WriteU32(1);   // chain index
    encoder.WriteU32(0xF); // attributes
    // The counts come from the lists themselves, so they match the names that follow. Blocks with
    // false counts are written by hand in CountsBeyondTheDataStopAtItsEnd.
    encoder.WriteU32(std::uint32_t(lists.size()));
    for (const auto& list : lists) {
        encoder.WriteU32(std::uint32_t(list.size()));
        for (const auto& name : list) {
            encoder.WriteString(name);
        }
    }
    return encoder.Finish();
}

// One row of the table below. shaderCount and kept are separate because they can come from
// different lists of the same block.
struct ShaderListCase
{
    const char* what;
    std::vector<std::vector<std::string>> lists;
    // Count of the last list in the block, even an empty one: for {s1, s2} followed by {} it is 0,
    // although two names are kept.
    std::uint32_t shaderCount;
    // Names of the last list that has any. A later list replaces an earlier one and is not
    // appended to it: {s1} followed by {s2, s3} leaves s2 and s3.
    std::vector<std::string> kept;
};

TEST(ReaderShadingModifierTest, KeepsTheLastListThatNamesAShader)
{
    const ShaderListCase cases[] = {
        {"no list", {}, 0, {}},
        {"one list", {{"s1", "s2"}}, 2, {"s1", "s2"}},
        {"an empty list after a full one", {{"s1", "s2"}, {}}, 0, {"s1", "s2"}},
        {"a longer list after a shorter one", {{"s1"}, {"s2", "s3"}}, 2, {"s2", "s3"}},
        {"only empty lists", {{}, {}}, 0, {}},
        {"names differing in case", {{"Shader", "shader"}}, 2, {"Shader", "shader"}},
    };
    for (const ShaderListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bench for each case, since the sizes of 1 checked below count what a single paste
        // added.
        testing::TestDriverBench bench;
        internal::U3DRM_ShadingModifierDriver driver;
        auto modifier = bench.Paste<U3DSchema_ShadingModifier>(driver, ShadingModifierBlock(c.lists));

        EXPECT_EQ(modifier->name, "Box01");
        EXPECT_EQ(modifier->chainIndex, 1u);
        EXPECT_EQ(modifier->attributes, 0xFu);
        EXPECT_EQ(modifier->shaderListCount, c.lists.size());
        EXPECT_EQ(modifier->shaderCount, c.shaderCount);
        std::vector<std::string> kept;
        for (const auto& reference : modifier->shaders) {
            kept.push_back(NameOf(reference));
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(bench.context.shadingModifiers.size(), 1u);
        EXPECT_EQ(bench.model->entities.size(), 1u);
    }
}

TEST(ReaderShadingModifierTest, CountsBeyondTheDataStopAtItsEnd)
{
    struct Case
    {
        const char* what;
        // Claimed in the block, whatever follows: at most one list is really written.
        std::uint32_t listCount;
        std::uint32_t shaderCount; // of the one list written
        std::vector<std::string> written;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"two billion lists", 2000000000u, 1, {"s1"}, {"s1"}},
        {"four billion lists", 0xFFFFFFFFu, 0, {}, {}},
        {"two billion names", 1, 2000000000u, {"s1", "s2"}, {"s1", "s2"}},
        {"four billion names", 1, 0xFFFFFFFFu, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IFXBitStreamEncoder encoder;
        encoder.WriteString("m");
        encoder.WriteU32(0);
        encoder.WriteU32(0);
        // Both counts are written as claimed, independent of the names behind them. With
        // 2000000000 lists, a shader count of 1 and the name s1, the first list yields s1 and the
        // data is then used up. The driver has to stop there and keep that list rather than go
        // round for the rest.
        encoder.WriteU32(c.listCount);
        encoder.WriteU32(c.shaderCount);
        for (const auto& name : c.written) {
            encoder.WriteString(name);
        }
        testing::TestDriverBench bench;
        internal::U3DRM_ShadingModifierDriver driver;
        auto modifier = bench.Paste<U3DSchema_ShadingModifier>(driver, encoder.Finish());

        // The count is stored as the block claims it, so it must not be used as the number of
        // lists or shaders held.
        EXPECT_EQ(modifier->shaderListCount, c.listCount);
        std::vector<std::string> kept;
        for (const auto& reference : modifier->shaders) {
            kept.push_back(NameOf(reference));
        }
        EXPECT_EQ(kept, c.kept);
        // The size alone would not reveal memory reserved for the claimed count, so the capacity
        // is checked. The limit of 8 leaves room for ordinary growth of a vector that holds at
        // most two names.
        EXPECT_LE(modifier->shaders.capacity(), 8u);
        EXPECT_EQ(bench.model->entities.size(), 1u);
    }
}

} // namespace
} // namespace quelt
