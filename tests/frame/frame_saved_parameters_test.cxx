/*
 * Tests saving reader parameters to a byte block and loading them back through the factory. A
 * block is a Boost binary archive: the archive header, a class tag as a string, then the object
 * with its class information and fields. Loading has three outcomes that callers must tell apart:
 * true with the values written into the object the factory already holds, false for a block tagged
 * with another class, and an archive_exception for a damaged block. In the last two cases the
 * parameters must stay as they were. The helpers build sample, foreign and patched blocks, and
 * byte offsets are computed from where the tag is found.
 */
#include <U3DExport_ConverterExportedFactory.hxx>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/interprocess/streams/vectorstream.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace quelt;
using quelt::internal::U3DExport_ConverterExportedFactory;
using Block = Base_ConverterExportedFactory::ByteBlock;
using boost::archive::archive_exception;

namespace {

// Part of the saved format: a block is accepted by comparing this text, so a changed tag would
// make existing blocks unreadable.
const std::string theClassTag = "class quelt::internal::U3D_ReaderParametersImpl";

std::unique_ptr<U3DExport_ConverterExportedFactory> NewFactory()
{
    return std::unique_ptr<U3DExport_ConverterExportedFactory>(
        static_cast<U3DExport_ConverterExportedFactory*>(CreateConverterFactory()));
}

// Sets values that a lossy save would spoil, such as a fraction, negative numbers and flags.
// ReadPMI, ReadConstructionGeometry and ReadHiddenObjects keep their defaults.
U3D_ReaderParameters SampleParameters()
{
    U3D_ReaderParameters parameters;
    Base_ReaderParametersImpl& impl = *parameters.Impl();
    impl.SetLengthUnit(Base_LU_Inches);
    impl.SetDelayedConversion(false);
    impl.SetReadDrawings(true);
    impl.SetSkipEmptyNodes(true);
    impl.SetLengthScale(25.4);
    impl.SetAngleScale(-0.5);
    impl.SetMaxThreadCount(-7);
    impl.SetAngleUnit(Base_AU_Degrees);
    return parameters;
}

// Compares values, not identity, so it can hold for two separate objects. Exact comparison of the
// doubles is right here because a binary archive stores their bytes unchanged. A field added to
// the saved parameters needs a line here, or its loss goes unnoticed.
void ExpectSameValues(const Base_ReaderParametersImpl& a, const Base_ReaderParametersImpl& b)
{
    EXPECT_EQ(a.LengthUnit(), b.LengthUnit());
    EXPECT_EQ(a.DelayedConversion(), b.DelayedConversion());
    EXPECT_EQ(a.ReadPMI(), b.ReadPMI());
    EXPECT_EQ(a.ReadDrawings(), b.ReadDrawings());
    EXPECT_EQ(a.ReadConstructionGeometry(), b.ReadConstructionGeometry());
    EXPECT_EQ(a.ReadHiddenObjects(), b.ReadHiddenObjects());
    EXPECT_EQ(a.SkipEmptyNodes(), b.SkipEmptyNodes());
    EXPECT_EQ(a.LengthScale(), b.LengthScale());
    EXPECT_EQ(a.AngleScale(), b.AngleScale());
    EXPECT_EQ(a.MaxThreadCount(), b.MaxThreadCount());
    EXPECT_EQ(a.AngleUnit(), b.AngleUnit());
}

Block SavedSample()
{
    Block block;
    EXPECT_TRUE(NewFactory()->SaveReaderParameters(SampleParameters(), block));
    return block;
}

// A block laid out as the factory saves one, with another class tag in front of the fields.
Block BlockTagged(const std::string& tag)
{
    // The archive has constructors for a stream and for a stream buffer; the cast below picks the
    // stream one. The inner scope ends the archive before swap_vector takes the bytes out of the
    // stream.
    boost::interprocess::basic_vectorstream<Block> stream(std::ios_base::out | std::ios_base::binary);
    {
        boost::archive::binary_oarchive archive(static_cast<std::ostream&>(stream));
        archive << tag;
        const Base_ReaderParametersImpl fields;
        archive << fields;
    }
    Block block;
    stream.swap_vector(block);
    return block;
}

// Gives the first occurrence. When the text is absent the check fails but the function still
// returns npos, so arithmetic on the result means nothing after such a failure.
std::size_t OffsetOf(const Block& block, const std::string& text)
{
    const std::string bytes(block.begin(), block.end());
    const std::size_t offset = bytes.find(text);
    EXPECT_NE(offset, std::string::npos);
    return offset;
}

} // namespace

TEST(SavedReaderParameters, RoundTripIntoAnotherFactory)
{
    const U3D_ReaderParameters saved = SampleParameters();
    Block block(5, 'x'); // whatever out held is replaced
    ASSERT_TRUE(NewFactory()->SaveReaderParameters(saved, block));

    // The archive's header comes first, then the 47-character class tag.
    const std::string signature = "serialization::archive";
    // The header starts with the signature as a string: an 8-byte length, then 22 characters,
    // which therefore fill bytes 8 to 29.
    ASSERT_GT(block.size(), 8 + signature.size());
    EXPECT_EQ(std::string(block.begin() + 8, block.begin() + 8 + signature.size()), signature);
    EXPECT_EQ(theClassTag.size(), 47u);
    EXPECT_EQ(U3DExport_ConverterExportedFactory::ClassTag(), theClassTag);
    EXPECT_NE(OffsetOf(block, theClassTag), std::string::npos);

    auto factory = NewFactory();
    std::shared_ptr<Base_Reader> earlierReader = factory->CreateReader();
    ASSERT_TRUE(factory->LoadReaderParameters(block));
    ExpectSameValues(*factory->ReaderParameters().Impl(), *saved.Impl());
    // Loaded in place: readers sharing the object see the values.
    EXPECT_EQ(dynamic_cast<U3D_Reader&>(*earlierReader).Parameters().LengthScale(), 25.4);

    // Bytes after the object are ignored.
    Block longer = block;
    longer.insert(longer.end(), 16, '\x7f');
    EXPECT_TRUE(NewFactory()->LoadReaderParameters(longer));
}

TEST(SavedReaderParameters, LoadingIntoInstalledParametersReachesTheirOwner)
{
    // The factory shares the caller's object and loading writes into it, so the caller's handle
    // shows the loaded values without asking the factory.
    auto factory = NewFactory();
    U3D_ReaderParameters mine;
    ASSERT_TRUE(factory->SetReaderParameters(mine));
    ASSERT_TRUE(factory->LoadReaderParameters(SavedSample()));
    EXPECT_EQ(mine.LengthScale(), 25.4);
    EXPECT_EQ(mine.LengthUnit(), Base_LU_Inches);
}

TEST(SavedReaderParameters, OtherFormatsAndOtherClassesAreRefusedWithoutChange)
{
    auto factory = NewFactory();
    Block out(3, 'k');
    EXPECT_FALSE(factory->SaveReaderParameters(Base_ReaderParameters(), out));
    // A refused save must leave the output block alone, unlike a successful one, which replaces
    // its content.
    EXPECT_EQ(out, Block(3, 'k'));

    const U3D_ReaderParameters before;
    for (const std::string& tag : {std::string("class quelt::internal::U3D_WriterParametersImpl"), // same length
                                   std::string("class quelt::Base_ReaderParametersImpl"),
                                   std::string("class quelt::internal::U3D_ReaderParametersImplX"),
                                   std::string()}) {
        EXPECT_FALSE(factory->LoadReaderParameters(BlockTagged(tag))) << tag;
        ExpectSameValues(*factory->ReaderParameters().Impl(), *before.Impl());
    }
}

// Every damaged block raises the archive's own exception and leaves the parameters as they were.
TEST(SavedReaderParameters, DamagedBlocksRaiseTheArchiveErrorAndChangeNothing)
{
    const Block good = SavedSample();
    const std::size_t tagOffset = OffsetOf(good, theClassTag);
    // The object's class information follows the tag: one tracking byte, then a four-byte version.
    // The core class's information comes next in the same form, which puts its version 5 bytes
    // further on.
    const std::size_t classVersionOffset = tagOffset + theClassTag.size() + 1; // after the tracking byte

    struct Case
    {
        const char* what;
        Block block;
        archive_exception::exception_code expected;
    };
    // Changes one byte of a fresh copy, so the damage does not add up from case to case.
    auto patched = [&good](std::size_t offset, char value) {
        Block block = good;
        block[offset] = value;
        return block;
    };
    // The offsets follow the header: byte 7 is the top byte of the signature length, 8 to 29 hold
    // its text, 30 begins the archive version, 32 holds the size of int, and 36 begins an integer
    // 1 that reveals the byte order.
    std::vector<Case> cases = {
        {"empty", Block(), archive_exception::input_stream_error},
        {"shorter than a length", Block(4, '\0'), archive_exception::input_stream_error},
        {"wrong signature text", patched(10, 'X'), archive_exception::invalid_signature},
        {"huge signature length", patched(7, '\x7f'), archive_exception::invalid_signature},
        {"newer archive version", patched(30, '\x7f'), archive_exception::unsupported_version},
        {"other size of int", patched(32, 8), archive_exception::incompatible_native_format},
        {"other byte order", patched(36, 0), archive_exception::incompatible_native_format},
        {"newer class version", patched(classVersionOffset, 1), archive_exception::unsupported_class_version},
        {"newer core class version", patched(classVersionOffset + 5, 1),
         archive_exception::unsupported_class_version},
    };
    // Cuts at 1, 8, 15 and so on, so the end falls in the header, the tag and the fields. The last
    // step may stop several bytes short of the end, hence the separate case with one byte missing.
    for (std::size_t length = 1; length < good.size(); length += 7) {
        cases.push_back({"truncated", Block(good.begin(), good.begin() + length), archive_exception::input_stream_error});
    }
    cases.push_back({"truncated by one", Block(good.begin(), good.end() - 1), archive_exception::input_stream_error});

    // One factory serves all cases, so a value changed by any block would also show up in the
    // checks that follow.
    auto factory = NewFactory();
    const U3D_ReaderParameters defaults;
    for (const Case& c : cases) {
        try {
            factory->LoadReaderParameters(c.block);
            // Reached whenever the load returns, also with false: a damaged block must not be
            // mistaken for one of another class.
            ADD_FAILURE() << c.what << " (" << c.block.size() << " bytes): no exception";
        } catch (const archive_exception& error) {
            EXPECT_EQ(error.code, c.expected) << c.what << " (" << c.block.size() << " bytes): " << error.what();
        }
        ExpectSameValues(*factory->ReaderParameters().Impl(), *defaults.Impl());
    }
}

TEST(SavedReaderParameters, DamagedFlagBytesLoadAsTrue)
{
    Block block = SavedSample();
    // The 10 bytes are the two sets of class information, 2 x (1 + 4). The first byte of the
    // fields belongs to the length unit and the flag comes right after it.
    const std::size_t fieldsOffset = OffsetOf(block, theClassTag) + theClassTag.size() + 10;
    block[fieldsOffset + 1] = '\x5a'; // the first flag, saved as false
    auto factory = NewFactory();
    ASSERT_TRUE(factory->LoadReaderParameters(block));
    // A bool holding a byte other than 0 or 1 is undefined behaviour in C++, so the loader has to
    // turn 0x5a into a proper true.
    EXPECT_TRUE(factory->ReaderParameters().Impl()->DelayedConversion());
    EXPECT_EQ(factory->ReaderParameters().LengthUnit(), Base_LU_Inches);
}
