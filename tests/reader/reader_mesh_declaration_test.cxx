// CLOD mesh declarations decoded from their block data.

#include <TestDriverBench.hxx>
#include <TestRecordingVisitor.hxx>

#include <IFXBitStreamEncoder.hxx>
#include <U3DRM_CLODMeshDeclarationDriver.hxx>
#include <U3DSchema_CLODDescription.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_InverseQuantization.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>
#include <U3DSchema_QualityFactors.hxx>
#include <U3DSchema_ResourceDescription.hxx>
#include <U3DSchema_ResourceParameters.hxx>
#include <U3DSchema_ShadingDescription.hxx>
#include <U3DSchema_SkeletonDescription.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelt {
namespace {

using internal::U3DSchema_CLODMeshDeclaration;

// Encodes declaration blocks field by field, decodes them with the CLOD mesh declaration driver
// and compares the resulting records. The order of the writes is the block layout, so moving one
// shifts what is read for later fields. WriteResolutionAndResource and ExpectResolutionAndResource
// are a pair whose values must change together. Their fields follow the variable-length shading
// descriptions, so they also reveal whether the driver consumed the right number of words before
// them. The last test writes its block by hand, because its counts must disagree with its data.
struct ShadingLayout
{
    std::uint32_t attributes;
    // One entry per texture layer; the size of the vector is written as the layer count.
    std::vector<std::uint32_t> layerDimensions;
    std::uint32_t originalShadingId;
};

// The fields after the shading descriptions, written with values that tell them apart.
void WriteResolutionAndResource(IFXBitStreamEncoder& encoder)
{
    encoder.WriteU32(8);    // minimum resolution
    encoder.WriteU32(9);    // final maximum resolution
    encoder.WriteU32(1000); // quality factors
    encoder.WriteU32(1001);
    encoder.WriteU32(1002);
    for (int value = 1; value <= 5; ++value) {
        // Sixteenths are exact in binary floating point, so the five values, 0.0625 to 0.3125, can
        // be compared with EXPECT_EQ after decoding.
        encoder.WriteF32(float(value) / 16.0f); // inverse quantisation
    }
    encoder.WriteF32(0.9f); // normal crease, update, tolerance
    encoder.WriteF32(0.5f);
    encoder.WriteF32(0.985f);
}

std::vector<std::uint8_t> DeclarationBlock(const std::string& name, const std::vector<ShadingLayout>& shadings,
                                           std::uint32_t boneCount = 0)
{
    IFXBitStreamEncoder encoder;
    encoder.WriteString(name);
    encoder.WriteU32(0);                          // chain index
    encoder.WriteU32(0);                          // mesh attributes
    // Six consecutive values make a swapped field visible: 12 faces, 13 positions, 14 normals, 15
    // diffuse colours, 16 specular colours and 17 texture coordinates.
    for (std::uint32_t count = 12; count <= 17; ++count) {
        encoder.WriteU32(count);                  // face to texture coordinate counts
    }
    encoder.WriteU32(std::uint32_t(shadings.size()));
    // The length of a description depends on its layers: with two layers it takes five words,
    // namely attributes, layer count, two dimensions and the id.
    for (const ShadingLayout& shading : shadings) {
        encoder.WriteU32(shading.attributes);
        encoder.WriteU32(std::uint32_t(shading.layerDimensions.size()));
        for (std::uint32_t dimensions : shading.layerDimensions) {
            encoder.WriteU32(dimensions);
        }
        encoder.WriteU32(shading.originalShadingId);
    }
    WriteResolutionAndResource(encoder);
    // The bones close the block, so their number does not move any field checked by the tests.
    encoder.WriteU32(boneCount);
    for (std::uint32_t bone = 0; bone < boneCount; ++bone) {
        encoder.WriteString("bone");
        encoder.WriteU32(0);
        encoder.WriteString("parent");
        for (int value = 0; value < 12; ++value) {
            encoder.WriteF32(1.0f);
        }
    }
    return encoder.Finish();
}

void ExpectResolutionAndResource(const U3DSchema_CLODMeshDeclaration& declaration)
{
    ASSERT_TRUE(declaration.clodDescription);
    EXPECT_EQ(declaration.clodDescription->minimumResolution, 8u);
    EXPECT_EQ(declaration.clodDescription->finalMaximumResolution, 9u);
    ASSERT_TRUE(declaration.resourceDescription);
    const auto& resource = *declaration.resourceDescription;
    // The three records are dereferenced below, so a missing one must end this helper first.
    ASSERT_TRUE(resource.qualityFactors && resource.inverseQuantization && resource.resourceParameters);
    EXPECT_EQ(resource.qualityFactors->positionQualityFactor, 1000u);
    EXPECT_EQ(resource.qualityFactors->normalQualityFactor, 1001u);
    EXPECT_EQ(resource.qualityFactors->textureCoordQualityFactor, 1002u);
    EXPECT_EQ(resource.inverseQuantization->positionInverseQuant, 1.0f / 16);
    EXPECT_EQ(resource.inverseQuantization->normalInverseQuant, 2.0f / 16);
    EXPECT_EQ(resource.inverseQuantization->textureCoordInverseQuant, 3.0f / 16);
    EXPECT_EQ(resource.inverseQuantization->diffuseColorInverseQuant, 4.0f / 16);
    EXPECT_EQ(resource.inverseQuantization->specularColorInverseQuant, 5.0f / 16);
    EXPECT_EQ(resource.resourceParameters->normalCrease, 0.9f);
    EXPECT_EQ(resource.resourceParameters->normalUpdate, 0.5f);
    EXPECT_EQ(resource.resourceParameters->normalTolerance, 0.985f);
}

TEST(ReaderMeshDeclarationTest, ShadingDescriptionsAndTextureLayers)
{
    struct Case
    {
        const char* what;
        std::vector<ShadingLayout> shadings;
        // Kept apart from dimensions because an absent value and a stored 0 would look alike after
        // value_or(0).
        bool hasDimensions;
        std::uint32_t dimensions;
    };
    // In the third case the kept description has attributes 1, one layer of dimension 2 and id 0;
    // the second description must still be read past. In the last case the layers 2, 3 and 4 leave
    // 4 as the dimension, while the layer count stays 3.
    const Case cases[] = {
        {"no shading", {}, false, 0},
        {"one shading without layers", {{1, {}, 0}}, false, 0},
        {"two shadings, the first kept", {{1, {2}, 0}, {2, {3, 3}, 1}}, true, 2},
        {"three layers, the last dimensions kept", {{3, {2, 3, 4}, 0}}, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh bench per case keeps the model and context of one case out of the next, which
        // reuses the name "mesh".
        testing::TestDriverBench bench;
        internal::U3DRM_CLODMeshDeclarationDriver driver;
        auto declaration = bench.Paste<U3DSchema_CLODMeshDeclaration>(driver, DeclarationBlock("mesh", c.shadings));

        ASSERT_TRUE(declaration->maxMeshDescription);
        const auto& maxMesh = *declaration->maxMeshDescription;
        EXPECT_EQ(maxMesh.faceCount, 12u);
        EXPECT_EQ(maxMesh.textureCoordCount, 17u);
        // The count is the number stated in the block, even where just the first description is
        // kept.
        EXPECT_EQ(maxMesh.shadingCount, c.shadings.size());
        if (c.shadings.empty()) {
            EXPECT_FALSE(maxMesh.shadingDescription);
        } else {
            ASSERT_TRUE(maxMesh.shadingDescription);
            const auto& shading = *maxMesh.shadingDescription;
            EXPECT_EQ(shading.shadingAttributes, c.shadings[0].attributes);
            EXPECT_EQ(shading.textureLayerCount, c.shadings[0].layerDimensions.size());
            EXPECT_EQ(shading.textureCoordDimensions.has_value(), c.hasDimensions);
            EXPECT_EQ(shading.textureCoordDimensions.value_or(0), c.dimensions);
            EXPECT_EQ(shading.originalShadingId, c.shadings[0].originalShadingId);
        }
        // If the driver skipped one word too few or too many in the descriptions, the minimum
        // resolution would no longer come out as 8.
        ExpectResolutionAndResource(*declaration);
    }
}

TEST(ReaderMeshDeclarationTest, AllFieldsRegisteredAndBoundWithAnEmptySkeleton)
{
    testing::TestDriverBench bench;
    internal::U3DRM_CLODMeshDeclarationDriver driver;
    // Two declarations under one name, the first with two bones, the second with neither shadings
    // nor bones, so they can be told apart by more than their address.
    auto first = bench.Paste<U3DSchema_CLODMeshDeclaration>(driver, DeclarationBlock("LightBoxModel", {{0, {}, 0}}, 2));
    auto second = bench.Paste<U3DSchema_CLODMeshDeclaration>(driver, DeclarationBlock("LightBoxModel", {}));

    EXPECT_EQ(first->name, "LightBoxModel");
    const auto& maxMesh = *first->maxMeshDescription;
    EXPECT_EQ(maxMesh.meshAttributes, 0u);
    EXPECT_EQ(maxMesh.positionCount, 13u);
    EXPECT_EQ(maxMesh.normalCount, 14u);
    EXPECT_EQ(maxMesh.diffuseColorCount, 15u);
    EXPECT_EQ(maxMesh.specularColorCount, 16u);
    ExpectResolutionAndResource(*first);
    ASSERT_TRUE(first->skeletonDescription);
    // The block states two bones, but the skeleton record reports none.
    EXPECT_EQ(first->skeletonDescription->boneCount, 0u);

    // The visit reaches every record, the skeleton's null joints excepted.
    testing::TestRecordingVisitor visitor(true);
    first->Accept(visitor);
    // The declaration, its maximum mesh and shading descriptions, the CLOD description, the
    // resource description with its three records, and the skeleton make nine.
    EXPECT_EQ(visitor.visits.size(), 9u);

    ASSERT_EQ(bench.model->entities.size(), 2u);
    EXPECT_EQ(bench.model->entities[1].get(), second.get());
    // Both declarations enter the model in the order pasted, but the context holds one entry for
    // the shared name, and the first declaration keeps it.
    ASSERT_EQ(bench.context.meshDeclarations.size(), 1u);
    EXPECT_EQ(bench.context.meshDeclarations.begin()->second.get(), first.get());
}

TEST(ReaderMeshDeclarationTest, HugeCountsInADamagedBlockStopAtTheEndOfItsData)
{
    struct Case
    {
        const char* what;
        std::uint32_t shadingCount;
        std::uint32_t layerCount;
    };
    const Case cases[] = {
        {"four billion shading descriptions", 0xFFFFFFFFu, 0},
        {"four billion texture layers", 1, 0xFFFFFFFFu},
        {"two billion of both", 2000000000u, 2000000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IFXBitStreamEncoder encoder;
        encoder.WriteString("m");
        encoder.WriteU32(0);
        // Seven words: the mesh attributes and the six counts from faces to texture coordinates.
        for (int count = 0; count < 7; ++count) {
            encoder.WriteU32(3);
        }
        // The data ends four words from here, whatever the counts claim. With two billion of both,
        // nested loops that trusted them would run 4e18 steps, so the driver has to stop where the
        // data does.
        encoder.WriteU32(c.shadingCount);
        encoder.WriteU32(5);            // shading attributes
        encoder.WriteU32(c.layerCount);
        // With no layers this word is the shading id; otherwise it is the first layer's dimension,
        // and the data ends inside the layer list.
        encoder.WriteU32(2);            // a texture layer or the original shading id
        testing::TestDriverBench bench;
        internal::U3DRM_CLODMeshDeclarationDriver driver;
        auto declaration = bench.Paste<U3DSchema_CLODMeshDeclaration>(driver, encoder.Finish());

        const auto& maxMesh = *declaration->maxMeshDescription;
        // The claimed counts are reported as written, so code that uses them cannot take them for
        // the number of records present.
        EXPECT_EQ(maxMesh.shadingCount, c.shadingCount);
        ASSERT_TRUE(maxMesh.shadingDescription);
        EXPECT_EQ(maxMesh.shadingDescription->shadingAttributes, 5u);
        EXPECT_EQ(maxMesh.shadingDescription->textureLayerCount, c.layerCount);
        // Nothing was left for the fields after the descriptions.
        EXPECT_EQ(declaration->clodDescription->minimumResolution, 0u);
        EXPECT_EQ(declaration->resourceDescription->resourceParameters->normalTolerance, 0.0f);
        // The cut-off declaration still joins the model instead of being dropped.
        EXPECT_EQ(bench.model->entities.size(), 1u);
    }
}

} // namespace
} // namespace quelt
