// Reading a file that another thread truncates or rewrites while ReadFile runs: the reader gives
// true, false or an exception, and never dies of a signal.

#include <U3D_Reader.hxx>

#include <Base_Exception.hxx>
#include <Base_FileSystemHelper.hxx>

#include <TestFiles.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace quelt;

namespace {

enum class Change { TruncateToZero, TruncateToHalf, OverwriteWithZeros };

void ChangeFile(const std::string& path, Change change, std::size_t size)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    if (change == Change::OverwriteWithZeros) {
        const std::vector<char> zeros(size, 0);
        ASSERT_EQ(::pwrite(descriptor, zeros.data(), zeros.size(), 0), ::ssize_t(zeros.size()));
    } else {
        ASSERT_EQ(::ftruncate(descriptor, change == Change::TruncateToZero ? 0 : ::off_t(size / 2)), 0);
    }
    ::close(descriptor);
}

} // namespace

TEST(ImportChangingFileTest, ReadFileSurvivesAFileChangedWhileItRuns)
{
    // A mesh file followed by a large texture continuation block, which the reader accepts and
    // drops: the file is big enough for the changes to meet both the read and the parse.
    const quelt::testing::Bytes corpus = quelt::testing::LoadCorpusFile("plane64x64_base.u3d");
    std::string original(corpus.begin(), corpus.end());
    ASSERT_GT(original.size(), 100000u);
    const std::uint32_t header[3] = {0xFFFFFF5Cu, 1u << 20, 0};
    original.append(reinterpret_cast<const char*>(header), sizeof header);
    original.append(header[1], '\x5C');
    const std::string path = quelt::testing::InputPath("changing_file.u3d");

    int outcomes[3] = {0, 0, 0}; // true, false, exception
    for (Change change : {Change::TruncateToZero, Change::TruncateToHalf, Change::OverwriteWithZeros}) {
        for (int delay : {0, 20, 50, 100, 200, 400, 700, 1000, 1500, 2500, 4000, 8000}) {
            SCOPED_TRACE(::testing::Message() << "change " << int(change) << ", delay " << delay << " us");
            quelt::testing::WriteFileBytes(path, original);
            std::thread changer([&] {
                std::this_thread::sleep_for(std::chrono::microseconds(delay));
                ChangeFile(path, change, original.size());
            });
            U3D_Reader reader;
            try {
                ++outcomes[reader.ReadFile(Base_UTF16String(path)) ? 0 : 1];
            } catch (const Base_Exception&) {
                ++outcomes[2];
            }
            changer.join();
        }
    }
    // Whatever each run saw, every one of them ended normally.
    EXPECT_EQ(outcomes[0] + outcomes[1] + outcomes[2], 36);
}

TEST(MapFileForRead, ContentStaysAsReadWhenTheFileChangesAfterwards)
{
    const std::string path = quelt::testing::InputPath("map_changed_later.bin");
    const std::string content(100000, 'u');
    quelt::testing::WriteFileBytes(path, content);
    const Base_FileContent read = Base_FileSystemHelper::MapFileForRead(Base_UTF16String(path));
    ChangeFile(path, Change::TruncateToZero, content.size());
    quelt::testing::WriteFileBytes(path, std::string("other"));
    ASSERT_EQ(read.size(), content.size());
    EXPECT_EQ(std::string(read.data(), read.size()), content);
}
