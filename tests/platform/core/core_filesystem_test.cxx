/*
 * Checks Base_FileSystemHelper::MapFileForRead() on real files written to the test input
 * directory: content, size zero, error texts, and the optional inspector that may look at pieces
 * of the file and refuse it. MappingError() turns a raised Base_Exception into its text, so the
 * failure cases can search it for the path and the reason.
 */
#include <Base_Exception.hxx>
#include <Base_FileSystemHelper.hxx>

#include <TestFiles.hxx>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

using quelt::Base_Exception;
using quelt::Base_FileSystemHelper;
using quelt::Base_UTF16String;

namespace {

// The exception's text, or empty when nothing was raised.
std::string MappingError(const std::string& path)
{
    try {
        Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path));
    } catch (const Base_Exception& error) {
        return error.what();
    }
    // An empty result means that nothing was raised, which is why one check below only asks for a
    // text that is not empty.
    return std::string();
}

} // namespace

TEST(MapFileForRead, MapsTheBytesOfAFile)
{
    // The explicit length of 6 carries the zero byte into the file, so a reader that stops at a
    // zero would return 3 bytes.
    const std::string path = quelt::testing::WriteInputFile("map_content.bin", std::string("U3D\0\x01\x02", 6));
    const auto mapping = Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path));
    ASSERT_EQ(mapping.size(), 6u);
    EXPECT_EQ(std::string(mapping.data(), mapping.size()), std::string("U3D\0\x01\x02", 6));
}

TEST(MapFileForRead, EmptyFileMapsToSizeZero)
{
    const std::string path = quelt::testing::WriteInputFile("map_empty.bin", "");
    const auto mapping = Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path));
    EXPECT_EQ(mapping.size(), 0u);
}

TEST(MapFileForRead, UnusablePathsRaiseWithPathAndReason)
{
    const std::string missing = quelt::testing::InputPath("no_such_file.u3d");
    std::string error = MappingError(missing);
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    error = MappingError(QUELTU3D_TEST_INPUT_DIR);
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;

    // Opening a FIFO for reading normally blocks until a writer appears. One left over from an
    // earlier run is removed first, because mkfifo fails on an existing name.
    const std::string fifo = quelt::testing::InputPath("map_fifo");
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    error = MappingError(fifo); // must not wait for a writer
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    ::unlink(fifo.c_str());

    EXPECT_FALSE(MappingError("").empty());

    // A NUL inside the path would otherwise open the file named by its first part.
    const std::string existing = quelt::testing::WriteInputFile("map_nul.u3d", "data");
    // The 7 bytes are the zero and ".other". The file before the zero exists, so only a check of
    // the whole path can refuse it.
    error = MappingError(existing + std::string("\0.other", 7));
    EXPECT_NE(error.find("NUL"), std::string::npos) << error;

    if (::geteuid() != 0) { // root reads any file
        const std::string locked = quelt::testing::WriteInputFile("map_locked.bin", "data");
        ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
        error = MappingError(locked);
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    }
}

TEST(MapFileForRead, AnInspectorLooksAtPiecesBeforeTheFileIsRead)
{
    const std::string path = quelt::testing::WriteInputFile("map_inspected.bin", std::string("headerBODY"));
    std::string seen;
    auto peek = [&seen](const quelt::Base_FileProbe& file) {
        EXPECT_EQ(file.Size(), 10u);
        char piece[4] = {};
        // "header" fills bytes 0 to 5, so the 4 bytes from offset 6 are "BODY", the end of the
        // 10-byte file.
        file.ReadAt(6, piece, 4);
        // The piece has no terminating zero, hence the explicit length.
        seen.assign(piece, 4);
        return seen == "BODY";
    };
    const auto read = Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path), peek);
    EXPECT_EQ(seen, "BODY");
    EXPECT_EQ(std::string(read.data(), read.size()), "headerBODY");

    // Refused: nothing more is read and the content is empty, as for an empty file.
    const auto refused = Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path),
                                                               [](const quelt::Base_FileProbe&) { return false; });
    EXPECT_EQ(refused.size(), 0u);

    // A piece beyond the end raises with the path, and what the inspector raises passes through.
    auto beyond = [](const quelt::Base_FileProbe& file) {
        char byte = 0;
        // The offset equals the size, so even a single byte lies past the end.
        file.ReadAt(file.Size(), &byte, 1);
        return true;
    };
    try {
        Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path), beyond);
        ADD_FAILURE() << "no error";
    } catch (const Base_Exception& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }

    // An empty file is not inspected.
    const std::string empty = quelt::testing::WriteInputFile("map_inspected_empty.bin", "");
    bool inspected = false;
    // The assignment yields true, so the lambda both records the call and would accept the file.
    const auto note = [&inspected](const quelt::Base_FileProbe&) { return inspected = true; };
    const auto none = Base_FileSystemHelper::MapFileForRead(Base_UTF16String(empty), note);
    EXPECT_FALSE(inspected);
    EXPECT_EQ(none.size(), 0u);
}
