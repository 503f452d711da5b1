// Small damaged files whose mesh, shader and material blocks claim far more than they hold: they
// parse with what their data holds, without looping or allocating on the claimed counts.

#include <ReaderTestParse.hxx>
#include <U3DTestBlockBuilder.hxx>
#include <U3DTestBlockTypes.hxx>
#include <U3DTestFileBuilder.hxx>

#include <U3DSchema_BaseMeshData.hxx>
#include <U3DSchema_CLODBaseMeshContinuation.hxx>
#include <U3DSchema_CLODMeshDeclaration.hxx>
#include <U3DSchema_MaxMeshDescription.hxx>
#include <U3DSchema_ShadingModifier.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace quelt {
namespace {

namespace types = test::U3DTestBlockTypes;

// The claims lie in the data of the blocks, not in their number: each file has one added block and
// must yield one entity. The type of that entity then decides which limits are checked.
TEST(ReaderMeshDamagedFileTest, HundredByteFilesClaimingBillionsParseWithWhatTheyHold)
{
    struct Case
    {
        const char* what;
        test::U3DTestBlock block;
    };
    const Case cases[] = {
        {"a base mesh of two billion faces and positions",
         test::U3DTestBlockBuilder().String("m").U32(0).U32(2000000000u).U32(2000000000u).U32(0).U32(0).U32(0)
             .U32(0).F32s({1, 2, 3, 4, 5, 6, 7, 8, 9}).Build(types::CLODBaseMeshContinuation)},
        {"a base mesh of two billion faces over three positions",
         test::U3DTestBlockBuilder().String("m").U32(0).U32(2000000000u).U32(3).U32(0).U32(0).U32(0).U32(0)
             .F32s({1, 2, 3, 4, 5, 6, 7, 8, 9}).U32(0xA5A5A5A5u).U32(0x5A5A5A5Au)
             .Build(types::CLODBaseMeshContinuation)},
        {"a mesh declaration of four billion shadings",
         test::U3DTestBlockBuilder().String("m").U32(0).U32(0).U32(1).U32(3).U32(0).U32(0).U32(0).U32(0)
             .U32(0xFFFFFFFFu).U32(5).U32(0xFFFFFFFFu).U32(2).Build(types::CLODMeshDeclaration)},
        {"a shading modifier of four billion lists of four billion names",
         test::U3DTestBlockBuilder().String("m").U32(1).U32(0xF).U32(0xFFFFFFFFu).U32(0xFFFFFFFFu).String("s")
             .Build(types::ShadingModifier)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = test::U3DTestFileBuilder().Add(c.block).Bytes();
        // Keeps the input tiny next to its claims: at one bit each, 2000000000 faces would already
        // take 250 million bytes.
        ASSERT_LE(bytes.size(), 128u);

        const testing::ParseOutcome outcome = testing::ParseBytes(bytes);
        EXPECT_TRUE(outcome.result);
        ASSERT_EQ(outcome.model->entities.size(), 1u);
        const auto* entity = outcome.model->entities[0].get();
        if (const auto* mesh = dynamic_cast<const internal::U3DSchema_CLODBaseMeshContinuation*>(entity)) {
            // The nine floats are three positions of three coordinates, whatever count the block
            // claims.
            EXPECT_LE(mesh->data->positions.size(), 3u);
            // Allows one face per bit of the file, at most 1024 for 128 bytes. Compressed faces
            // can take less than a byte, so a limit of one per byte could be too strict.
            EXPECT_LE(mesh->data->faces.size(), 8 * bytes.size());
            // Catches a reserve on the claimed count, which the size would not show.
            EXPECT_LE(mesh->data->faces.capacity(), 8 * bytes.size());
        } else if (const auto* declaration = dynamic_cast<const internal::U3DSchema_CLODMeshDeclaration*>(entity)) {
            // The claimed count is kept as read, but only one shading description is held. Its
            // attributes are 5, the first value written after the count.
            EXPECT_EQ(declaration->maxMeshDescription->shadingCount, 0xFFFFFFFFu);
            ASSERT_TRUE(declaration->maxMeshDescription->shadingDescription);
            EXPECT_EQ(declaration->maxMeshDescription->shadingDescription->shadingAttributes, 5u);
        } else if (const auto* modifier = dynamic_cast<const internal::U3DSchema_ShadingModifier*>(entity)) {
            // The name and, in the padding of the data, an empty one.
            ASSERT_GE(modifier->shaders.size(), 1u);
            EXPECT_LE(modifier->shaders.size(), 2u);
            EXPECT_EQ(*internal::U3DSchema_RefName(modifier->shaders[0]), "s");
            // The four billion claimed names must not be reserved either.
            EXPECT_LE(modifier->shaders.capacity(), 8u);
        } else {
            // Without this branch, an entity of another type would pass with none of the limits
            // checked.
            ADD_FAILURE() << "unexpected entity";
        }
    }
}

} // namespace
} // namespace quelt
