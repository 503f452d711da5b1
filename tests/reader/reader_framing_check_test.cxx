// The framing check that runs on a file's block headers before the file is read must give the outcome
// that the parser gives on the whole file, for every way the framing can fail.

#include <TestFiles.hxx>
#include <TestParse.hxx>
#include <TestPlainBytes.hxx>

#include <U3DRM_BlockType.hxx>
#include <U3DRM_FramingCheck.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_FileSystemHelper.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::internal;
using namespace quelt::testing;

namespace {

// Passes and Fails are the two values of a returned bool; the other two stand for the two
// exceptions. With one type for all four, the check and the parser can be compared directly.
enum class Outcome { Passes, Fails, NotU3D, ThirdEdition };

// Runs the callable and turns its result or its format exception into an Outcome. Other exceptions
// pass through and fail the test.
Outcome OutcomeOf(const std::function<bool()>& run)
{
    try {
        return run() ? Outcome::Passes : Outcome::Fails;
    } catch (const BaseError_UnexpectedFormat&) {
        return Outcome::NotU3D;
    } catch (const BaseError_UnsupportedVersion&) {
        return Outcome::ThirdEdition;
    }
}

// What the check answers on the file, and whether the file was then read whole.
Outcome CheckedOutcome(const Bytes& bytes, bool& readWhole)
{
    const std::string path = WriteInputFile("framing_check.u3d", bytes);
    return OutcomeOf([&] {
        bool answer = false;
        // The assignment inside the return is intended: the file helper gets the answer, and the
        // variable keeps it for the return below. If the helper never called the check, the answer
        // would stay false and count as Fails.
        const auto check = [&answer](const Base_FileProbe& file) { return answer = U3DRM_FramingCheck::Passes(file); };
        const Base_FileContent content = Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path), check);
        // Not reached when the check throws, so readWhole then keeps the value set by the caller.
        // The sizes tell the cases apart only for inputs of at least one byte.
        readWhole = content.size() == bytes.size();
        return answer;
    });
}

Bytes Concatenated(const std::vector<Bytes>& pieces)
{
    Bytes out;
    for (const Bytes& piece : pieces) {
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

Bytes Repeated(const Bytes& block, int times)
{
    return Concatenated(std::vector<Bytes>(std::size_t(times), block));
}

// Takes its bytes by value, so the caller's block stays whole and can be cut again. The amount
// must not exceed the size, since the unsigned subtraction would wrap.
Bytes Cut(Bytes bytes, std::size_t by)
{
    bytes.resize(bytes.size() - by);
    return bytes;
}

struct FramingCase
{
    std::string name;
    Bytes bytes;
};

std::vector<FramingCase> FramingCases()
{
    // The second node names the first as its parent, so the valid file also holds a reference
    // between blocks.
    const Bytes valid = File({GroupNodeBlock("A"), GroupNodeBlock("B", {{"A"}})});
    TestPlainBytes wrappingHeader;
    // The three words are type, data size and metadata size. Rounding 0xFFFFFFFD up to a multiple
    // of four gives 0x100000000, which is 0 in 32 bits, so a sum kept in 32 bits would make this
    // huge block look tiny.
    wrappingHeader.U32(U3DRM_BlockType::FileHeader).U32(0xFFFFFFFDu).U32(8);
    TestPlainBytes wrappingMetaData;
    // Here the four data bytes are present, but 4 + 0xFFFFFFFC is again 0 in 32 bits.
    wrappingMetaData.U32(U3DRM_BlockType::GroupNode).U32(4).U32(0xFFFFFFFCu).U32(0);
    // Far more than one read of headers holds, so that the check reads the file in several pieces.
    const Bytes manyBlocks = Repeated(GroupNodeBlock("Many"), 8000);
    // The length is one more than a multiple of four, so the header that follows is found only if
    // the padding is counted.
    const Bytes largeBlock = Block(U3DRM_BlockType::TextureContinuation, Bytes(200001, 0x5C));

    std::vector<FramingCase> cases = {
        {"valid", valid},
        {"header only", FileHeaderBlock()},
        {"zeros", Bytes(4096, 0)},
        {"group node first", GroupNodeBlock("G")},
        {"header data size wraps", wrappingHeader.bytes},
        {"header runs past the end", Cut(FileHeaderBlock(), 4)},
        {"metadata size wraps", Concatenated({FileHeaderBlock(), wrappingMetaData.bytes})},
        {"many blocks", Concatenated({FileHeaderBlock(), manyBlocks})},
        {"many blocks, cut", Cut(Concatenated({FileHeaderBlock(), manyBlocks}), 3)},
        {"many blocks, then no driver", Concatenated({FileHeaderBlock(), manyBlocks, Block(0xFFFFFF3Cu, {})})},
        {"large block, then a header", Concatenated({File({largeBlock}), GroupNodeBlock("After")})},
        {"large block, cut", Cut(File({largeBlock}), 8)},
        {"large block, then no driver", Concatenated({File({largeBlock}), Block(0u, {})})},
        {"no driver, then cut", Cut(File({Block(0xFFFFFF56u, {1, 2, 3, 4}), GroupNodeBlock("C")}), 2)},
        {"cut, then no driver", Concatenated({File({Block(0xFFFFFF56u, {})}), Cut(GroupNodeBlock("C"), 2)})},
        {"third edition, then cut", Cut(File({Block(0x100u, {1}), GroupNodeBlock("C")}), 2)},
        {"header zeros after it", Concatenated({FileHeaderBlock(), Bytes(1000, 0)})},
    };
    // Mixes types with and without a driver, among them a second file header. Each follows a good
    // node, so the outcome depends on that type alone.
    for (std::uint32_t type : {0xFFFFFF3Cu, 0xFFFFFF56u, 0u, 0x01000000u, U3DRM_BlockType::FileHeader,
                               U3DRM_BlockType::NewObjectType, 0x100u, 0xFFFFFFu}) {
        const Bytes file = File({GroupNodeBlock("A"), Block(type, {})});
        cases.push_back({"type " + std::to_string(type) + " after a node", file});
    }
    // A block header takes three 32-bit words, 12 bytes, so none of these prefixes holds a whole
    // one.
    for (std::size_t size = 1; size < 12; ++size) {
        cases.push_back({"first " + std::to_string(size) + " bytes", Bytes(valid.begin(), valid.begin() + size)});
    }
    // Cuts 1 to 11 bytes from the last block, or adds as many zeros behind it, which again is too
    // little for a header.
    for (std::size_t cut = 1; cut < 12; ++cut) {
        cases.push_back({"cut by " + std::to_string(cut), Cut(valid, cut)});
        cases.push_back({"trailing " + std::to_string(cut), Concatenated({valid, Bytes(cut, 0)})});
    }
    return cases;
}

} // namespace

TEST(ReaderFramingCheck, AnswersWhatTheParseOfTheWholeFileAnswers)
{
    int passing = 0;
    for (const FramingCase& c : FramingCases()) {
        SCOPED_TRACE(c.name);
        // The parser works on the bytes in memory and the check on a file with the same content;
        // its answer is the reference.
        const Outcome parsed = OutcomeOf([&] { return ParseBytes(c.bytes).result; });
        bool readWhole = false;
        const Outcome checked = CheckedOutcome(c.bytes, readWhole);
        EXPECT_EQ(int(checked), int(parsed));
        // The file is read whole only when the check let the parse go on.
        EXPECT_EQ(readWhole, checked == Outcome::Passes);
        passing += checked == Outcome::Passes;
    }
    // If every case failed, the comparisons above could all hold without showing that a good file
    // gets through.
    EXPECT_GE(passing, 3); // the table holds good files too
}
