// The CLOD base mesh continuations of real files: decoded with U3DRM_Decompressor and written
// again with the encoder, they give the files' own bytes back.

#include <U3DRM_Decompressor.hxx>
#include <TestBlockWalker.hxx>
#include <TestBlocks.hxx>
#include <TestFiles.hxx>

#include <gtest/gtest.h>

#include <string>

using quelt::Base_ByteView;
using quelt::Base_String;
using quelt::internal::U3DRM_Decompressor;
using namespace quelt::testing;

namespace {

// N is deduced from the destination, so a call takes count times N floats in stream order. The
// loop counts in signed 32 bits: a count of 0x80000000 or more turns negative and reads nothing.
template <std::size_t N>
void ReadVectors(U3DRM_Decompressor& decoder, std::uint32_t count, std::vector<std::array<float, N>>& to)
{
    for (std::int32_t i = 0; i < std::int32_t(count); ++i) {
        std::array<float, N> v{};
        for (float& f : v) {
            decoder.Read(f);
        }
        to.push_back(v);
    }
}

// A count of 0 means the stream holds nothing for this index, so it is left as it was. Otherwise
// the count picks the static context with that many values: 36 normals give context 1060 and
// indices 0 to 35.
void ReadIndex(U3DRM_Decompressor& decoder, std::uint32_t count, std::uint32_t& index)
{
    if (count != 0) {
        decoder.ReadCompressed(index, U3DRM_Decompressor::StaticContextBase + count);
    }
}

// Reads a base mesh continuation the way the library's reader does: plain name, chain index,
// counts and arrays, then per face a shading id in context 1 and three corners whose indices are
// present when their array's count is not 0.
TestBaseMesh DecodeBaseMesh(const std::uint8_t* data, std::size_t size)
{
    U3DRM_Decompressor decoder;
    decoder.SetData(Base_ByteView{data, data + size});
    TestBaseMesh mesh;
    std::uint16_t nameLength = 0;
    decoder.Read(nameLength);
    Base_String name;
    decoder.ReadString(name, nameLength);
    mesh.name.assign(name.begin(), name.end());
    decoder.Read(mesh.chainIndex);
    // The six counts come in one run ahead of the arrays, in the order given at
    // CorpusMesh::counts. The face count is the first of them, yet the faces are the last thing in
    // the data.
    std::array<std::uint32_t, 6> counts{};
    for (std::uint32_t& count : counts) {
        decoder.Read(count);
    }
    ReadVectors(decoder, counts[1], mesh.positions);
    ReadVectors(decoder, counts[2], mesh.normals);
    ReadVectors(decoder, counts[3], mesh.diffuseColors);
    ReadVectors(decoder, counts[4], mesh.specularColors);
    ReadVectors(decoder, counts[5], mesh.textureCoords);
    // The order of reads is fixed: each value depends on the coder state left by the one before,
    // and a shading id also on the counts gathered in its context. One read too many or too few
    // garbles the rest.
    for (std::int32_t f = 0; f < std::int32_t(counts[0]); ++f) {
        TestBaseMesh::Face face;
        decoder.ReadCompressed(face.shadingId, U3DRM_Decompressor::ShadingIdContext);
        for (TestBaseMesh::Corner& corner : face.corners) {
            decoder.ReadCompressed(corner.position, U3DRM_Decompressor::StaticContextBase + counts[1]);
            ReadIndex(decoder, counts[2], corner.normal);
            ReadIndex(decoder, counts[3], corner.diffuse);
            ReadIndex(decoder, counts[4], corner.specular);
            ReadIndex(decoder, counts[5], corner.textureCoord);
        }
        mesh.faces.push_back(face);
    }
    mesh.declaredCounts = counts;
    return mesh;
}

// What one file must decode to. shadingCount is an exclusive limit for the shading ids, not a
// count stored among the six.
struct CorpusMesh
{
    const char* file;
    std::array<std::uint32_t, 6> counts; // faces, positions, normals, diffuse, specular, texture coords
    std::uint32_t shadingCount;
};

TEST(BitStreamCorpus, BaseMeshBlocksDecodeAndEncodeToTheirOwnBytes)
{
    // The box has 6 sides of 2 triangles, so 12 faces, and its 36 normals are one per face corner.
    // A grid of 64 by 64 points has 4096 positions and 63 * 63 * 2 = 7938 triangles.
    const CorpusMesh meshes[] = {
        {"box_base.u3d", {12, 8, 36, 0, 0, 0}, 1},
        {"shading2_base.u3d", {12, 8, 36, 0, 0, 3}, 2},
        {"plane64x64_base.u3d", {7938, 4096, 4096, 0, 0, 4096}, 1},
    };
    for (const CorpusMesh& expected : meshes) {
        SCOPED_TRACE(expected.file);
        const std::vector<std::uint8_t> file =
            LoadCorpusFile(expected.file);
        ASSERT_FALSE(file.empty());

        // Points into blocks, which therefore has to stay alive and unchanged until the end of the
        // iteration.
        const TestBlockView* found = nullptr;
        const std::vector<TestBlockView> blocks = TestBlockWalker::Walk(file);
        for (const TestBlockView& block : blocks) {
            if (block.type == TestBlockTypes::CLODBaseMeshContinuation) {
                ASSERT_EQ(found, nullptr) << "one base mesh per file";
                found = &block;
            }
        }
        ASSERT_NE(found, nullptr);
        ASSERT_LE(found->end, file.size());
        EXPECT_EQ(blocks.back().end, file.size());

        const TestBaseMesh mesh = DecodeBaseMesh(file.data() + found->dataOffset, found->dataSize);
        EXPECT_EQ(mesh.name, "LightBoxModel");
        EXPECT_EQ(mesh.chainIndex, 0u);
        EXPECT_EQ(*mesh.declaredCounts, expected.counts);
        ASSERT_EQ(mesh.faces.size(), expected.counts[0]);
        for (const TestBaseMesh::Face& face : mesh.faces) {
            EXPECT_LT(face.shadingId, expected.shadingCount);
            for (const TestBaseMesh::Corner& corner : face.corners) {
                ASSERT_LT(corner.position, expected.counts[1]);
                // An array with a count of 0 has no index in the stream, so the corner keeps its
                // initial value; the limit of 1 then demands that this value is 0.
                ASSERT_LT(corner.normal, std::max(expected.counts[2], 1u));
                ASSERT_LT(corner.textureCoord, std::max(expected.counts[5], 1u));
            }
        }

        const TestBlock again = TestBlocks::CLODBaseMeshContinuation(mesh);
        EXPECT_EQ(again.data.size(), found->dataSize);
        // Starts at the block's offset, not at dataOffset where decoding began, so Framed() has to
        // reproduce the bytes ahead of the data as well.
        const std::vector<std::uint8_t> original(file.begin() + found->offset, file.begin() + found->end);
        EXPECT_TRUE(again.Framed() == original) << "re-encoded block differs from the file's";
    }
}

TEST(BitStreamCorpus, BoxBaseMeshHasTheBoxGeometry)
{
    const std::vector<std::uint8_t> file = LoadCorpusFile("box_base.u3d");
    TestBaseMesh mesh;
    for (const TestBlockView& block : TestBlockWalker::Walk(file)) {
        if (block.type == TestBlockTypes::CLODBaseMeshContinuation) {
            mesh = DecodeBaseMesh(file.data() + block.dataOffset, block.dataSize);
        }
    }
    // Fails too when no block matched, since the mesh is then still empty.
    ASSERT_EQ(mesh.faces.size(), 12u);
    std::array<float, 3> sum{};
    std::array<int, 8> uses{};
    for (const TestBaseMesh::Face& face : mesh.faces) {
        for (const TestBaseMesh::Corner& corner : face.corners) {
            ASSERT_LT(corner.position, 8u);
            ++uses[corner.position];
            for (int axis = 0; axis < 3; ++axis) {
                sum[axis] += mesh.positions[corner.position][axis];
            }
        }
    }
    // 12 faces give 36 corners, so the mean z is 720 / 36 = 20, while x and y cancel out over the
    // whole box.
    EXPECT_EQ(sum, (std::array<float, 3>{0, 0, 720}));
    for (int count : uses) {
        EXPECT_GE(count, 3); // every corner of the box belongs to at least three triangles
    }
}

} // namespace
