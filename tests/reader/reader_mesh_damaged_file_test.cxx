// Small damaged files whose mesh, shader and material blocks claim far more than they hold: they
// parse with what their data holds, without looping or allocating on the claimed counts.

#include <TestParse.hxx>
#include <TestBlockBuilder.hxx>
#include <TestBlocks.hxx>
#include <TestBlockTypes.hxx>
#include <TestFileBuilder.hxx>

#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace quelt {
namespace {

namespace types = testing::TestBlockTypes;

TEST(ReaderMeshDamagedFileTest, HundredByteFilesClaimingBillionsParseWithWhatTheyHold)
{
    struct Case
    {
        const char* what;
        testing::TestBlock block;
    };
    const Case cases[] = {
        {"a base mesh of two billion faces and positions",
         testing::TestBlockBuilder().String("m").U32(0).U32(2000000000u).U32(2000000000u).U32(0).U32(0).U32(0)
             .U32(0).F32s({1, 2, 3, 4, 5, 6, 7, 8, 9}).Build(types::CLODBaseMeshContinuation)},
        {"a mesh declaration of four billion shadings",
         testing::TestBlockBuilder().String("m").U32(0).U32(0).U32(1).U32(3).U32(0).U32(0).U32(0).U32(0)
             .U32(0xFFFFFFFFu).U32(5).U32(0xFFFFFFFFu).U32(2).Build(types::CLODMeshDeclaration)},
        {"a shading modifier of four billion lists of four billion names",
         testing::TestBlockBuilder().String("m").U32(1).U32(0xF).U32(0xFFFFFFFFu).U32(0xFFFFFFFFu).String("s")
             .Build(types::ShadingModifier)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = testing::TestFileBuilder().Add(c.block).Bytes();
        ASSERT_LE(bytes.size(), 128u);

        const testing::ParseOutcome outcome = testing::ParseBytes(bytes);
        EXPECT_TRUE(outcome.result);
        ASSERT_EQ(outcome.model->entities.size(), 1u);
        const auto* entity = outcome.model->entities[0].get();
        if (const auto* mesh = dynamic_cast<const internal::U3DSchema_CLODBaseMeshContinuation*>(entity)) {
            EXPECT_LE(mesh->data->positions.size(), 3u);
            EXPECT_LE(mesh->data->faces.size(), 8 * bytes.size());
            EXPECT_LE(mesh->data->faces.capacity(), 8 * bytes.size());
        } else if (const auto* declaration = dynamic_cast<const internal::U3DSchema_CLODMeshDeclaration*>(entity)) {
            EXPECT_EQ(declaration->maxMeshDescription->shadingCount, 0xFFFFFFFFu);
            ASSERT_TRUE(declaration->maxMeshDescription->shadingDescription);
            EXPECT_EQ(declaration->maxMeshDescription->shadingDescription->shadingAttributes, 5u);
        } else if (const auto* modifier = dynamic_cast<const internal::U3DSchema_ShadingModifier*>(entity)) {
            // The name and, in the padding of the data, an empty one.
            ASSERT_GE(modifier->shaders.size(), 1u);
            EXPECT_LE(modifier->shaders.size(), 2u);
            EXPECT_EQ(*internal::U3DSchema_RefName(modifier->shaders[0]), "s");
            EXPECT_LE(modifier->shaders.capacity(), 8u);
        } else {
            ADD_FAILURE() << "unexpected entity";
        }
    }
}

// Sixteen positions and faces over them, with the face count written as claimed.
testing::TestBaseMesh SixteenPositionMesh(std::size_t faces, std::uint32_t claimedFaces, bool noCompression = false)
{
    testing::TestBaseMesh mesh;
    mesh.name = "m";
    mesh.positions.assign(16, {0, 0, 0});
    for (std::size_t f = 0; f < faces; ++f) {
        testing::TestBaseMesh::Face face;
        for (std::size_t c = 0; c < 3; ++c) {
            face.corners[c].position = std::uint32_t((3 * f + c) % 16);
        }
        mesh.faces.push_back(face);
    }
    mesh.declaredCounts = std::array<std::uint32_t, 6>{claimedFaces, 16, 0, 0, 0, 0};
    mesh.noCompression = noCompression;
    return mesh;
}

testing::ParseOutcome ParseMesh(const testing::TestBaseMesh& mesh)
{
    testing::TestFileBuilder file;
    file.profile = mesh.noCompression ? 0x4 : 0;
    file.Add(testing::TestBlocks::CLODBaseMeshContinuation(mesh));
    return testing::ParseBytes(file.Bytes());
}

// Three position indices of a mesh of two or more positions take log2 of the count in bits each (32
// for plain values), so a face count that the data cannot hold belongs to a damaged block.
TEST(ReaderMeshDamagedFileTest, MoreFacesThanTheDataHoldsDamageTheBlock)
{
    for (const bool noCompression : {false, true}) {
        SCOPED_TRACE(noCompression ? "no compression" : "compressed");
        EXPECT_TRUE(ParseMesh(SixteenPositionMesh(1000, 1000, noCompression)).result);
        // The bits of 1000 faces (12 for their indices; 128 with their plain shading ids) do not hold 1200.
        EXPECT_THROW(ParseMesh(SixteenPositionMesh(1000, 1200, noCompression)), BaseError_UnexpectedFormat);
    }
    const std::vector<std::uint8_t> threePositions =
        testing::TestFileBuilder()
            .Add(testing::TestBlockBuilder().String("m").U32(0).U32(2000000000u).U32(3).U32(0).U32(0).U32(0).U32(0)
                     .F32s({1, 2, 3, 4, 5, 6, 7, 8, 9}).U32(0xA5A5A5A5u).U32(0x5A5A5A5Au)
                     .Build(types::CLODBaseMeshContinuation))
            .Bytes();
    EXPECT_THROW(testing::ParseBytes(threePositions), BaseError_UnexpectedFormat);
}

// Over fewer than two positions every index is 0 and costs nothing, over a few more positions a face
// costs less than a byte: either way the faces are bounded by the bytes of the block, and those read are
// the first ones written.
TEST(ReaderMeshDamagedFileTest, FacesOverFewPositionsAreBoundedByTheBytesOfTheData)
{
    for (const std::uint32_t positions : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(positions);
        testing::TestBaseMesh mesh;
        mesh.name = "m";
        mesh.positions.assign(positions, {0, 0, 0});
        mesh.faces.resize(4000);
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            for (std::size_t c = 0; c < 3; ++c) {
                mesh.faces[f].corners[c].position = std::uint32_t((f + c) % positions);
            }
        }
        // Over one position the bits of the data allow any count; over more, the count written.
        mesh.declaredCounts = std::array<std::uint32_t, 6>{positions == 1 ? 0x7FFFFFFFu : 4000u, positions, 0, 0, 0, 0};
        const testing::TestBlock block = testing::TestBlocks::CLODBaseMeshContinuation(mesh);
        const testing::ParseOutcome outcome = testing::ParseBytes(testing::TestFileBuilder().Add(block).Bytes());
        ASSERT_TRUE(outcome.result);
        const auto meshes = testing::EntitiesOf<internal::U3DSchema_CLODBaseMeshContinuation>(*outcome.model);
        ASSERT_EQ(meshes.size(), 1u);
        const std::size_t paddedBytes = (block.data.size() + 3) / 4 * 4;
        ASSERT_LT(paddedBytes, mesh.faces.size());
        const auto& faces = meshes[0]->data->faces;
        ASSERT_EQ(faces.size(), paddedBytes);
        for (std::size_t f = 0; f < faces.size(); ++f) {
            for (std::size_t c = 0; c < 3; ++c) {
                ASSERT_EQ(faces[f]->corners[c]->positionIndex, mesh.faces[f].corners[c].position) << f;
            }
        }
    }
}

// Counts so large that 1024 + count would wrap at 32 bits give plain indices, like every count above
// 16382.
TEST(ReaderMeshDamagedFileTest, IndicesOfCountsNearTwoToThe32AreReadPlainly)
{
    for (const std::uint32_t count : {0xFFFFFC01u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(count);
        testing::TestBaseMesh mesh;
        mesh.name = "m";
        mesh.faces.resize(2);
        mesh.faces[0].corners[0].position = 7;
        mesh.faces[0].corners[1].position = 0xFFFFFC00u;
        mesh.faces[1].corners[2].position = 16382;
        // Counts of 2^31 and more read no array, so the indices follow the counts at once.
        mesh.declaredCounts = std::array<std::uint32_t, 6>{2, count, 0, 0, 0, 0};
        const testing::ParseOutcome outcome = ParseMesh(mesh);
        ASSERT_TRUE(outcome.result);
        const auto meshes = testing::EntitiesOf<internal::U3DSchema_CLODBaseMeshContinuation>(*outcome.model);
        ASSERT_EQ(meshes.size(), 1u);
        const auto& faces = meshes[0]->data->faces;
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_EQ(faces[0]->corners[0]->positionIndex, 7u);
        EXPECT_EQ(faces[0]->corners[1]->positionIndex, 0xFFFFFC00u);
        EXPECT_EQ(faces[1]->corners[2]->positionIndex, 16382u);
    }
}

} // namespace
} // namespace quelt
