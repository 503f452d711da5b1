// CLOD base mesh continuations decoded from their block data.

#include <TestBlocks.hxx>
#include <TestDriverBench.hxx>
#include <TestProgressRecorder.hxx>

#include <U3DRM_CLODBaseMeshContinuationDriver.hxx>
#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_BaseMeshDescription.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quelt {
namespace {

using internal::U3DSchema_CLODBaseMeshContinuation;

using testing::TestBaseMesh;
using Corner = TestBaseMesh::Corner;
using Face = TestBaseMesh::Face;

// A base mesh as written; the counts default to the sizes of the arrays.
TestBaseMesh LightBoxMesh()
{
    // The arrays are left for the test to fill, so each test shows which ones matter to it.
    TestBaseMesh mesh;
    mesh.name = "LightBoxModel";
    return mesh;
}

std::vector<std::uint8_t> MeshBlock(const TestBaseMesh& mesh)
{
    return testing::TestBlocks::CLODBaseMeshContinuation(mesh).data;
}

// A block of plain fields only: the name, the six counts and whatever floats are given.
std::vector<std::uint8_t> CountsBlock(const std::array<std::uint32_t, 6>& counts, std::size_t floatCount)
{
    // Nothing is written after the floats, so a block that claims faces has no index data for
    // them. The damaged cases below rely on this.
    testing::TestBlockBuilder builder;
    builder.String("m").U32(0);
    for (std::uint32_t count : counts) {
        builder.U32(count);
    }
    // The floats count up from 1, whatever the counts claim.
    for (std::size_t value = 0; value < floatCount; ++value) {
        builder.F32(float(value + 1));
    }
    return builder.Data();
}

// Compares the decoded faces with the written ones, including all five indices of every corner.
// The sizes are asserted before anything is indexed, and a failed ASSERT leaves only this helper.
void ExpectFaces(const internal::U3DSchema_BaseMeshData& data, const std::vector<Face>& faces)
{
    ASSERT_EQ(data.faces.size(), faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        SCOPED_TRACE(::testing::Message() << "face " << f);
        const auto& face = *data.faces[f];
        EXPECT_EQ(face.shadingId, faces[f].shadingId);
        ASSERT_EQ(face.corners.size(), 3u);
        for (std::size_t c = 0; c < 3; ++c) {
            const auto& corner = *face.corners[c];
            const Corner& expected = faces[f].corners[c];
            EXPECT_EQ(corner.positionIndex, expected.position) << "corner " << c;
            EXPECT_EQ(corner.normalIndex, expected.normal) << "corner " << c;
            EXPECT_EQ(corner.diffuseIndex, expected.diffuse) << "corner " << c;
            EXPECT_EQ(corner.specularIndex, expected.specular) << "corner " << c;
            EXPECT_EQ(corner.textureCoordIndex, expected.textureCoord) << "corner " << c;
        }
    }
}

// Copies a library vector into a std::vector, so that it can be compared as a whole with the
// arrays of the written mesh.
template <std::size_t N>
std::vector<std::array<float, N>> AsStd(const Base_Vector<std::array<float, N>>& vectors)
{
    return std::vector<std::array<float, N>>(vectors.begin(), vectors.end());
}

// Fills the vectors with consecutive numbers: Vectors<3>(2, 1.0f) gives {1, 2, 3} and {4, 5, 6}.
// As each element differs from the others, a shifted or swapped read can't go unnoticed.
template <std::size_t N>
std::vector<std::array<float, N>> Vectors(std::size_t count, float first)
{
    std::vector<std::array<float, N>> vectors(count);
    float value = first;
    for (auto& vector : vectors) {
        for (float& element : vector) {
            element = value++;
        }
    }
    return vectors;
}

TEST(ReaderMeshContinuationTest, ArraysFacesAndEveryCornerIndex)
{
    TestBaseMesh mesh = LightBoxMesh();
    // The first values are chosen so that the arrays don't overlap: positions run from 1 to 12,
    // normals from 100 to 108, and texture coordinates from 400 to 419. Values read into the wrong
    // array are then easy to recognise.
    mesh.positions = Vectors<3>(4, 1.0f);
    mesh.normals = Vectors<3>(3, 100.0f);
    mesh.diffuseColors = Vectors<4>(2, 200.0f);
    mesh.specularColors = Vectors<4>(2, 300.0f);
    mesh.textureCoords = Vectors<4>(5, 400.0f); // one index per corner, whatever the layers
    // Each face gives its shading id and then three corners, whose first two numbers are the
    // position and normal index. The indices stay below the sizes of their arrays, and shading id
    // 1 occurs twice, so both a new and a repeated id are decoded.
    mesh.faces = {
        {0, {{{0, 1, 0, 1, 4, {}}, {1, 2, 1, 0, 3, {}}, {2, 0, 1, 1, 0, {}}}}},
        {1, {{{3, 2, 0, 0, 2, {}}, {2, 2, 1, 1, 1, {}}, {0, 0, 0, 0, 4, {}}}}},
        {1, {{{1, 0, 0, 0, 0, {}}, {3, 1, 1, 1, 1, {}}, {2, 2, 1, 0, 2, {}}}}},
    };
    testing::TestDriverBench bench;
    internal::U3DRM_CLODBaseMeshContinuationDriver driver;
    auto continuation = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, MeshBlock(mesh));

    EXPECT_EQ(continuation->name, "LightBoxModel");
    // Both parts are asserted, since they are dereferenced next.
    ASSERT_TRUE(continuation->description && continuation->data);
    const auto& description = *continuation->description;
    EXPECT_EQ(description.faceCount, 3u);
    EXPECT_EQ(description.positionCount, 4u);
    EXPECT_EQ(description.normalCount, 3u);
    EXPECT_EQ(description.diffuseColorCount, 2u);
    EXPECT_EQ(description.specularColorCount, 2u);
    EXPECT_EQ(description.textureCoordCount, 5u);
    const auto& data = *continuation->data;
    EXPECT_EQ(AsStd(data.positions), mesh.positions);
    EXPECT_EQ(AsStd(data.normals), mesh.normals);
    EXPECT_EQ(AsStd(data.diffuseColors), mesh.diffuseColors);
    EXPECT_EQ(AsStd(data.specularColors), mesh.specularColors);
    EXPECT_EQ(AsStd(data.textureCoords), mesh.textureCoords);
    ExpectFaces(data, mesh.faces);

    // Pasting has two effects beyond the entity itself: it is added to the model, and the context
    // lists it under its name.
    ASSERT_EQ(bench.model->entities.size(), 1u);
    EXPECT_EQ(bench.context.baseMeshContinuations.count(Base_String("LightBoxModel")), 1u);
}

TEST(ReaderMeshContinuationTest, IndexContextsFollowTheArrayCounts)
{
    // Counts up to 16382 code indices in the static context 1024 + count; above it they are plain.
    const std::uint32_t positionCounts[] = {1, 2, 100, 16382, 16383, 20000};
    // 16382 and 16383 lie on the two sides of the limit: the first uses context 1024 + 16382 =
    // 17406, the second is the smallest count with plain indices.
    for (std::uint32_t count : positionCounts) {
        SCOPED_TRACE(::testing::Message() << count << " positions");
        TestBaseMesh mesh = LightBoxMesh();
        mesh.positions = Vectors<3>(count, 0.0f);
        mesh.normals = Vectors<3>(2, 0.0f);
        // The faces use both ends of the index range and points inside it. For 16383 positions
        // these are 0, 5460, 8191 and 16382; for a single position all of them are 0.
        const std::uint32_t last = count - 1;
        mesh.faces = {
            {3, {{{last, 1, 0, 0, 0, {}}, {0, 0, 0, 0, 0, {}}, {last / 2, 1, 0, 0, 0, {}}}}},
            {3, {{{last / 3, 0, 0, 0, 0, {}}, {last, 1, 0, 0, 0, {}}, {0, 1, 0, 0, 0, {}}}}},
        };
        // A new bench and driver for each count, so nothing from one mesh can help or disturb the
        // decoding of the next.
        testing::TestDriverBench bench;
        internal::U3DRM_CLODBaseMeshContinuationDriver driver;
        auto continuation = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, MeshBlock(mesh));

        EXPECT_EQ(continuation->data->positions.size(), count);
        ExpectFaces(*continuation->data, mesh.faces);
    }
}

TEST(ReaderMeshContinuationTest, FacesWithoutPositionsIndexPositionZero)
{
    TestBaseMesh mesh = LightBoxMesh();
    // Normals are the only array with elements, so their indices are the only ones that can differ
    // from 0. They must still decode correctly when no positions exist.
    mesh.normals = Vectors<3>(3, 1.0f);
    mesh.faces = {
        {0, {{{0, 2, 0, 0, 0, {}}, {0, 1, 0, 0, 0, {}}, {0, 0, 0, 0, 0, {}}}}},
        {0, {{{0, 1, 0, 0, 0, {}}, {0, 2, 0, 0, 0, {}}, {0, 2, 0, 0, 0, {}}}}},
    };
    testing::TestDriverBench bench;
    internal::U3DRM_CLODBaseMeshContinuationDriver driver;
    auto continuation = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, MeshBlock(mesh));

    // The corners report position index 0 although the array is empty. Code that uses the faces
    // therefore has to check the array before it follows the index.
    EXPECT_TRUE(continuation->data->positions.empty());
    ExpectFaces(*continuation->data, mesh.faces);
}

TEST(ReaderMeshContinuationTest, ShadingIdsStartFreshInEveryBlockAndTheFirstOfANameIsRegistered)
{
    TestBaseMesh mesh = LightBoxMesh();
    mesh.positions = Vectors<3>(3, 0.0f);
    // Id 7 is new for the first face of a block and repeated for the second.
    mesh.faces = {{7, {{{0, 0, 0, 0, 0, {}}, {1, 0, 0, 0, 0, {}}, {2, 0, 0, 0, 0, {}}}}},
                  {7, {{{2, 0, 0, 0, 0, {}}, {1, 0, 0, 0, 0, {}}, {0, 0, 0, 0, 0, {}}}}}};
    testing::TestDriverBench bench;
    internal::U3DRM_CLODBaseMeshContinuationDriver driver;
    // The same bytes are pasted twice with the same driver and context. They were coded with 7 as
    // a new id, so if the ids learned from the first block were kept, the second one would no
    // longer decode to these faces.
    auto first = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, MeshBlock(mesh));
    auto second = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, MeshBlock(mesh));

    ExpectFaces(*first->data, mesh.faces);
    ExpectFaces(*second->data, mesh.faces);
    // The model takes both entities in the order of pasting, although they share a name.
    ASSERT_EQ(bench.model->entities.size(), 2u);
    EXPECT_EQ(bench.model->entities[1].get(), second.get());
    // The context has one entry for the name, and it stays with the first entity; the second
    // doesn't replace it.
    ASSERT_EQ(bench.context.baseMeshContinuations.size(), 1u);
    EXPECT_EQ(bench.context.baseMeshContinuations.begin()->second.get(), first.get());
}

TEST(ReaderMeshContinuationTest, HugeCountsInADamagedBlockStopAtTheEndOfItsData)
{
    // Counts in the order faces, positions, normals, diffuse, specular, texture coordinates.
    struct Case
    {
        const char* what;
        std::array<std::uint32_t, 6> counts;
        // The expected sizes follow from this number. Nine floats with two billion positions give
        // three positions and leave nothing for normals; nine floats with one position leave six,
        // enough for two normals.
        std::size_t floatsWritten;
        std::size_t positions, normals;
        bool damaged; // more faces than the data can hold indices for
    };
    // A count of 0x80000000 reads nothing even though six floats are present, and 0xFFFFFFFF faces
    // give no error. Two billion faces over two positions must throw, because the positions use up
    // all six floats and no index data is left.
    const Case cases[] = {
        {"2^31 faces and positions read nothing", {0x80000000u, 0x80000000u, 0, 0, 0, 0}, 6, 0, 0, false},
        {"two billion positions", {0, 2000000000u, 3, 0, 0, 0}, 9, 3, 0, false},
        {"two billion normals after the positions", {0, 1, 2000000000u, 0, 0, 0}, 9, 1, 2, false},
        {"two billion colours", {0, 0, 0, 2000000000u, 2000000000u, 2000000000u}, 8, 0, 0, false},
        {"two billion faces over two positions", {2000000000u, 2, 0, 0, 0, 0}, 6, 2, 0, true},
        {"two billion faces without positions", {2000000000u, 0, 0, 0, 0, 0}, 0, 0, 0, false},
        {"four billion faces", {0xFFFFFFFFu, 3, 3, 0, 0, 0}, 18, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> block = CountsBlock(c.counts, c.floatsWritten);
        testing::TestDriverBench bench;
        internal::U3DRM_CLODBaseMeshContinuationDriver driver;
        if (c.damaged) {
            // The exception leaves no entity to examine, so the loop goes on to the next case.
            EXPECT_THROW(bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, block), BaseError_UnexpectedFormat);
            continue;
        }
        auto continuation = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, block);

        const auto& description = *continuation->description;
        // The description keeps the counts as the block claims them, while the arrays hold only
        // what was read. Loops over the arrays have to use the arrays' own sizes.
        EXPECT_EQ(description.faceCount, c.counts[0]);
        EXPECT_EQ(description.positionCount, c.counts[1]);
        const auto& data = *continuation->data;
        EXPECT_EQ(data.positions.size(), c.positions);
        EXPECT_EQ(data.normals.size(), c.normals);
        // Eight floats make at most two vectors of four, however they are shared among the three
        // arrays.
        EXPECT_LE(data.diffuseColors.size() + data.specularColors.size() + data.textureCoords.size(), 2u);
        // The faces of a damaged block are bounded by the bits of its data, and so is their storage.
        EXPECT_LE(data.faces.capacity(), 8 * block.size());
        // A block whose counts were cut short without an exception still adds its entity to the
        // model.
        EXPECT_EQ(bench.model->entities.size(), 1u);
    }
}

TEST(ReaderMeshContinuationTest, FacesOfAOnePositionMeshAreBoundedByTheBitsOfTheData)
{
    // Over a single position a face costs a tiny fraction of a bit, so the coder's position alone
    // would let a block that claims two billion faces make millions of them from a few bytes.
    TestBaseMesh mesh = LightBoxMesh();
    mesh.positions = Vectors<3>(1, 0.0f);
    mesh.faces.assign(100000, Face{});
    // Replaces the counts taken from the arrays: the block claims two billion faces while 100,000
    // are encoded.
    mesh.declaredCounts = std::array<std::uint32_t, 6>{2000000000u, 1, 0, 0, 0, 0};
    const std::vector<std::uint8_t> block = MeshBlock(mesh);
    // Makes sure that the limit is what ends the faces. Under 200 bytes allow at most 8 x 199 =
    // 1592 faces, far fewer than the 100,000 that were coded.
    ASSERT_LT(block.size(), 200u);

    testing::TestDriverBench bench;
    internal::U3DRM_CLODBaseMeshContinuationDriver driver;
    auto continuation = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, block);

    const auto& faces = continuation->data->faces;
    // Reaching the limit isn't an error: the block gives some faces, and those it gives must be
    // decoded correctly.
    EXPECT_GT(faces.size(), 0u);
    EXPECT_LE(faces.size(), 8 * block.size());
    for (const auto& face : faces) {
        EXPECT_EQ(face->shadingId, 0u);
    }
}

TEST(ReaderMeshContinuationTest, ArraysTakeAFifthOfTheProgressAndEachFaceAStepOfTheRest)
{
    TestBaseMesh mesh = LightBoxMesh();
    mesh.positions = Vectors<3>(3, 0.0f);
    mesh.faces.assign(8, Face{});
    testing::TestDriverBench bench;
    testing::TestProgressRecorder observer;
    // The observer has to be registered before the paste, since the values are reported while the
    // block is being read.
    bench.context.progressStatus.Register(observer);
    internal::U3DRM_CLODBaseMeshContinuationDriver driver;
    bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, MeshBlock(mesh));

    // 20 after the arrays, then 80 / 8 for every face.
    const std::vector<double> expected = {20, 30, 40, 50, 60, 70, 80, 90, 100};
    // Nine values are one for the arrays together and one for each of the eight faces. An
    // additional report, such as 100 given twice, fails here before any value is compared.
    ASSERT_EQ(observer.values.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(observer.values[index], expected[index], 1e-4) << "value " << index;
    }
    // The observer is declared after the bench and so is destroyed before it; it is taken off the
    // status while both still exist.
    bench.context.progressStatus.Unregister(observer);
}

} // namespace
} // namespace quelt
