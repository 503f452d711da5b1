// Names whose length runs past the data of their block: the block is damaged, whichever driver
// reads it and wherever the name stands in it.

#include <TestPlainBytes.hxx>
#include <TestDriverBench.hxx>

#include <U3DRM_BlockType.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelt {
namespace {

using internal::U3DRM_BlockType;
using testing::Bytes;
using testing::TestPlainBytes;
using testing::TestDriverBench;

// A name of the given length of which only some characters follow, then the end of the block.
TestPlainBytes& CutName(TestPlainBytes& data, std::uint16_t length, std::size_t present = 4)
{
    return data.U16(length).Raw(Bytes(present, 'a'));
}

TEST(ReaderStringBoundsTest, ANameRunningPastItsBlockMakesTheBlockDamaged)
{
    struct Case
    {
        const char* what;
        std::uint32_t type;
        Bytes data;
    };
    std::vector<Case> cases;
    const std::uint32_t namedTypes[] = {
        U3DRM_BlockType::GroupNode,          U3DRM_BlockType::ModelNode,
        U3DRM_BlockType::ModifierChain,      U3DRM_BlockType::ShadingModifier,
        U3DRM_BlockType::LitTextureShader,   U3DRM_BlockType::MaterialResource,
        U3DRM_BlockType::CLODMeshDeclaration, U3DRM_BlockType::CLODBaseMeshContinuation,
    };
    for (std::uint32_t type : namedTypes) {
        for (std::uint16_t length : {std::uint16_t(9), std::uint16_t(65535)}) {
            TestPlainBytes d;
            CutName(d, length);
            cases.push_back({"block name", type, d.bytes});
        }
    }
    {
        TestPlainBytes d;
        d.String("G").U32(1);
        CutName(d, 300, 80); // room for a whole parent entry, not for its name
        cases.push_back({"parent name of a group node", U3DRM_BlockType::GroupNode, d.bytes});
    }
    {
        TestPlainBytes d;
        d.String("M").U32(0);
        CutName(d, 300);
        cases.push_back({"model resource name", U3DRM_BlockType::ModelNode, d.bytes});
    }
    {
        TestPlainBytes d;
        d.String("S").U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        CutName(d, 300);
        cases.push_back({"material name of a shader", U3DRM_BlockType::LitTextureShader, d.bytes});
    }
    {
        TestPlainBytes d;
        d.String("S").U32(0).U32(0).U32(1).U32(1);
        CutName(d, 300);
        cases.push_back({"shader name of a shading modifier", U3DRM_BlockType::ShadingModifier, d.bytes});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << ", block type " << std::hex << c.type);
        TestDriverBench t;
        EXPECT_THROW(t.Paste(c.type, c.data), BaseError_UnexpectedFormat);
        EXPECT_TRUE(t.model->entities.empty());
    }
}

} // namespace
} // namespace quelt
