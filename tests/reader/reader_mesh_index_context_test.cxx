// Corner indices of base meshes whose array counts are too large for a static context.

#include <TestDriverBench.hxx>

#include <IFXBitStreamEncoder.hxx>
#include <U3DRM_CLODBaseMeshContinuationDriver.hxx>
#include <U3DSchema_BaseCornerInfo.hxx>
#include <U3DSchema_BaseFace.hxx>
#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quelt {
namespace {

using internal::U3DSchema_CLODBaseMeshContinuation;

// 1024 + count wraps at 32 bits for these counts (0xFFFFFC01 would land on the shading id's
// context): their indices must be plain 32-bit values, never coded in a dynamic context.
TEST(ReaderMeshIndexContextTest, CountsThatWouldWrapReadPlainIndices)
{
    const std::array<std::uint32_t, 3> indices = {0xFFFFFC00u, 5, 0x12345678u};
    for (std::uint32_t count : {0xFFFFFC01u, 0xFFFFFC02u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(::testing::Message() << std::hex << count);
        IFXBitStreamEncoder encoder;
        encoder.WriteString("m");
        encoder.WriteU32(0);
        encoder.WriteU32(2);     // faces
        encoder.WriteU32(count); // positions: taken as a negative count, so no position is read
        encoder.WriteU32(0);
        encoder.WriteU32(0);
        encoder.WriteU32(0);
        encoder.WriteU32(count); // texture coordinates
        for (int face = 0; face < 2; ++face) {
            ASSERT_TRUE(encoder.WriteCompressedU32(1, 3));
            for (std::uint32_t index : indices) {
                ASSERT_TRUE(encoder.WriteCompressedU32(17407, index));
                ASSERT_TRUE(encoder.WriteCompressedU32(17407, ~index));
            }
        }
        const std::vector<std::uint8_t> block = encoder.Finish();

        testing::TestDriverBench bench;
        internal::U3DRM_CLODBaseMeshContinuationDriver driver;
        auto continuation = bench.Paste<U3DSchema_CLODBaseMeshContinuation>(driver, block);
        const auto& faces = continuation->data->faces;
        ASSERT_EQ(faces.size(), 2u);
        for (const auto& face : faces) {
            EXPECT_EQ(face->shadingId, 3u);
            ASSERT_EQ(face->corners.size(), 3u);
            for (std::size_t c = 0; c < 3; ++c) {
                EXPECT_EQ(face->corners[c]->positionIndex, indices[c]);
                EXPECT_EQ(face->corners[c]->textureCoordIndex, ~indices[c]);
            }
        }
    }
}

} // namespace
} // namespace quelt
