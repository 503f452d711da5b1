/*
 * Builds small files in memory, runs ParseBytes on them and checks how a parse can end. Bytes that
 * lack a leading file header or do not divide into whole blocks raise BaseError_UnexpectedFormat,
 * and third edition blocks raise BaseError_UnsupportedVersion. A block type without a driver gives
 * a false result, while a cancelled parse still gives a true one. Two helpers check the errors;
 * the other tests read the result, the model and the cursor from the ParseOutcome.
 */
#include <TestPlainBytes.hxx>
#include <TestParse.hxx>

#include <U3DRM_BlockType.hxx>
#include <U3DSchema_GroupNode.hxx>
#include <U3DSchema_ModelNode.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_ProgressStatus.hxx>

#include <TestProgressRecorder.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

// Throws on a mismatch: at() for an index past the entities, the reference cast for an entity that
// is not a group node.
U3DSchema_GroupNode& GroupAt(const ParseOutcome& outcome, std::size_t i)
{
    return dynamic_cast<U3DSchema_GroupNode&>(*outcome.model->entities.at(i));
}

// The failures are non-fatal, so a loop over many inputs goes on after one. An exception of
// another type is not caught here and fails the calling test.
void ExpectNotU3D(const Bytes& bytes, const std::string& what)
{
    try {
        ParseBytes(bytes);
        ADD_FAILURE() << what << ": no error";
    } catch (const BaseError_UnexpectedFormat& e) {
        EXPECT_EQ(e.Format(), Base_UTF16String("U3D")) << what;
    }
}

void ExpectThirdEdition(const Bytes& bytes, const std::string& what)
{
    try {
        ParseBytes(bytes);
        ADD_FAILURE() << what << ": no error";
    } catch (const BaseError_UnsupportedVersion& e) {
        EXPECT_EQ(e.FoundVersion(), Base_UTF16String("U3D 3rd edition")) << what;
        EXPECT_EQ(e.SupportedVersion(), Base_UTF16String("U3D 1st edition")) << what;
    }
}

} // namespace

TEST(ReaderParser, FileWithOnlyItsHeaderParsesToAnEmptyModel)
{
    // The header's content and its metadata have no effect; its sizes only place the next block.
    TestPlainBytes odd;
    // Makes 5 data bytes, joined below by 6 metadata bytes. Neither is a multiple of 4, so the
    // cursor reaches the end only if the padding of both is counted.
    odd.U32(0xDEADBEEF).U8(7);
    for (const Bytes& header : {FileHeaderBlock(), Block(U3DRM_BlockType::FileHeader, odd.bytes, {1, 2, 3, 4, 5, 6}),
                                Block(U3DRM_BlockType::FileHeader, {})}) {
        ParseOutcome outcome = ParseBytes(header);
        EXPECT_TRUE(outcome.result);
        EXPECT_TRUE(outcome.model->entities.empty());
        EXPECT_TRUE(outcome.cursorAtEnd);
    }
}

TEST(ReaderParser, FileThatDoesNotBeginWithAHeaderIsRejected)
{
    ExpectNotU3D(GroupNodeBlock("G"), "group node first");
    // 12 zero bytes hold a whole block header of type 0 with two sizes of 0, so the length is not
    // what gets refused.
    ExpectNotU3D(Bytes(12, 0), "zeros");
}

TEST(ReaderParser, ThirdEditionBlocksRaiseBeforeAnythingIsDecoded)
{
    // 0x100 and 0xFFFFFF mark the edges of the range: their neighbours 0xFF and 0x01000000 give a
    // false result in the next test instead of this error. A file header that is not the first
    // block raises it too.
    for (std::uint32_t type : {U3DRM_BlockType::FileHeader, U3DRM_BlockType::NewObjectType, 0x100u,
                               0xFFFFFFu}) {
        ExpectThirdEdition(File({GroupNodeBlock("A"), Block(type, {1, 2, 3, 4})}), "type " + std::to_string(type));
    }
}

TEST(ReaderParser, TopLevelBlockWithoutDriverFailsBeforeDecoding)
{
    for (std::uint32_t type : {0xFFFFFF3Cu, 0xFFFFFF56u, 0u, 0xFFu, 0x01000000u}) {
        Bytes file = FileHeaderBlock();
        for (int i = 0; i < 100; ++i) {
            Bytes b = GroupNodeBlock("G" + std::to_string(i));
            file.insert(file.end(), b.begin(), b.end());
        }
        // The unknown block stands last, behind 100 good ones, so an empty model shows that the
        // block types are checked before the first block is decoded.
        Bytes unknown = Block(type, {0, 0, 0, 0});
        file.insert(file.end(), unknown.begin(), unknown.end());
        ParseOutcome outcome = ParseBytes(file);
        EXPECT_FALSE(outcome.result) << type;
        EXPECT_TRUE(outcome.model->entities.empty()) << type;
    }
}

TEST(ReaderParser, BlocksThatDoNotFitInTheFileAreRejected)
{
    const Bytes valid = File({GroupNodeBlock("A")});
    for (std::size_t size = 1; size < 12; ++size) {
        ExpectNotU3D(Bytes(valid.begin(), valid.begin() + size), "file of " + std::to_string(size) + " bytes");
    }
    // Cutting 1 to 11 bytes leaves the last block incomplete, as a block takes at least 12, and 1
    // to 11 extra zeros are too few for another block header.
    for (std::size_t cut = 1; cut < 12; ++cut) {
        ExpectNotU3D(Bytes(valid.begin(), valid.end() - cut), "cut by " + std::to_string(cut));
        Bytes trailing = valid;
        trailing.insert(trailing.end(), cut, 0);
        ExpectNotU3D(trailing, "trailing " + std::to_string(cut));
    }
    // Sizes that would wrap around in 32 bits.
    TestPlainBytes header;
    // Rounded up to a multiple of 4, 0xFFFFFFFD becomes 2^32, which is 0 in 32 bits.
    header.U32(U3DRM_BlockType::FileHeader).U32(0xFFFFFFFDu).U32(8);
    ExpectNotU3D(header.bytes, "header data size wraps");
    TestPlainBytes block;
    // In 32 bits, 12 + 4 + 0xFFFFFFFC is 12, which would fit in the 16 bytes present. Only a wider
    // sum shows that the metadata runs past the end.
    block.U32(U3DRM_BlockType::GroupNode).U32(4).U32(0xFFFFFFFCu).U32(0);
    Bytes file = FileHeaderBlock();
    file.insert(file.end(), block.bytes.begin(), block.bytes.end());
    ExpectNotU3D(file, "metadata size wraps");
}

TEST(ReaderParser, PaddingAndMetadataAreSkipped)
{
    // A 5-byte name gives 15 data bytes (one padding byte), and 6 metadata bytes take 8.
    const Bytes first = Block(U3DRM_BlockType::GroupNode, NodePart("Five5", {}).bytes, {'m', 'e', 't', 'a', '!', '!'});
    // 12 header bytes, 12 for the padded data and 8 for the padded metadata.
    ASSERT_EQ(first.size(), 12u + 12u + 8u);
    ParseOutcome outcome = ParseBytes(File({first, GroupNodeBlock("Next", {{"Five5"}})}));
    ASSERT_TRUE(outcome.result);
    ASSERT_EQ(outcome.model->entities.size(), 2u);
    EXPECT_EQ(GroupAt(outcome, 0).name, "Five5");
    EXPECT_EQ(U3DSchema_RefTarget(GroupAt(outcome, 1).parents.at(0)), &GroupAt(outcome, 0));
}

TEST(ReaderParser, DroppedBlockTypesLeaveNothing)
{
    const std::uint32_t dropped[] = {
        U3DRM_BlockType::PriorityUpdate,       U3DRM_BlockType::LightNode,
        U3DRM_BlockType::ViewNode,             U3DRM_BlockType::PointSetDeclaration,
        U3DRM_BlockType::LineSetDeclaration,   U3DRM_BlockType::PointSetContinuation,
        U3DRM_BlockType::LineSetContinuation,  U3DRM_BlockType::CLODModifier,
        U3DRM_BlockType::LightResource,        U3DRM_BlockType::ViewResource,
        U3DRM_BlockType::TextureDeclaration,   U3DRM_BlockType::TextureContinuation,
    };
    for (std::uint32_t type : dropped) {
        // Data that would decode as a node if anything read it.
        ParseOutcome outcome = ParseBytes(File({Block(type, NodePart("X", {}).bytes)}));
        EXPECT_TRUE(outcome.result) << std::hex << type;
        EXPECT_TRUE(outcome.model->entities.empty()) << std::hex << type;
    }
}

TEST(ReaderParser, CancellationBeforeDecodingKeepsTheModelEmpty)
{
    Base_ProgressStatus status;
    status.Cancel();
    ParseOutcome outcome = ParseBytes(File({GroupNodeBlock("A"), GroupNodeBlock("B")}), status);
    // Cancelling is not a failure: the result stays true and the model just holds less.
    EXPECT_TRUE(outcome.result);
    EXPECT_TRUE(outcome.model->entities.empty());
}

TEST(ReaderParser, CancellationDuringDecodingStopsBeforeTheNextBlock)
{
    Bytes file = FileHeaderBlock();
    for (int i = 0; i < 10; ++i) {
        std::vector<PlainParent> parents;
        if (i > 0) {
            parents.push_back({"G" + std::to_string(i - 1)});
        }
        Bytes b = GroupNodeBlock("G" + std::to_string(i), parents);
        file.insert(file.end(), b.begin(), b.end());
    }
    // 5 for the collection, then 9 per block: the third block ends at 32.
    Base_ProgressStatus status;
    // The margin absorbs rounding in the summed steps: a sum a hair below 32 would otherwise let
    // the fourth block through, which ends at 41.
    TestProgressRecorder observer(32.0 - 1e-3);
    status.Register(observer);
    ParseOutcome outcome = ParseBytes(file, status);
    status.Unregister(observer);

    EXPECT_TRUE(outcome.result);
    ASSERT_EQ(outcome.model->entities.size(), 3u);
    EXPECT_EQ(GroupAt(outcome, 2).name, "G2");
    // Resolution was skipped: the parents still hold their names.
    ASSERT_EQ(GroupAt(outcome, 2).parents.size(), 1u);
    EXPECT_EQ(U3DSchema_RefTarget(GroupAt(outcome, 2).parents[0]), nullptr);
}

TEST(ReaderParser, CompleteParseReportsFullProgress)
{
    Base_ProgressStatus status;
    ParseOutcome outcome = ParseBytes(File({GroupNodeBlock("A"), GroupNodeBlock("B")}), status);
    EXPECT_TRUE(outcome.result);
    EXPECT_NEAR(status.Value(), 100.0, 1e-6);
}
