// WriteFile under faults: a target that is no regular file is refused at once, and a write that
// fails part-way (full disk, file-size limit) leaves no file under the target name, an earlier
// target as it was, and no temporary file behind.

#include <TestExportFixture.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace quelt;
using namespace quelt::testing;
namespace fs = std::filesystem;

// A directory of its own for every test, emptied first.
fs::path FreshDirectory(const std::string& name)
{
    const fs::path directory = fs::path(QUELTU3D_TEST_OUTPUT_DIR) / ("faults_" + name);
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory;
}

std::set<std::string> Entries(const fs::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string Content(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteContent(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// A writer holding a scene whose file is some 130 KB, twice the small file system below.
U3D_Writer& LargeSceneWriter()
{
    static U3D_Writer writer;
    static const bool transferred = [] {
        ModelData_Part part{Base_UTF16String("Fan")};
        part.AddRepresentation(MakeRepresentation({MakeTriangles(8000, true)}));
        return writer.Transfer(ModelWithRoots({part}), ModelData_SceneGraphElementFilter());
    }();
    EXPECT_TRUE(transferred);
    return writer;
}

bool Write(const fs::path& path)
{
    return LargeSceneWriter().WriteFile(Base_UTF16String(path.string()));
}

TEST(ExportWriteFaults, TargetsThatAreNoRegularFileAreRefusedAndKept)
{
    const fs::path directory = FreshDirectory("refused");
    const fs::path fifo = directory / "pipe.u3d";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = directory / "folder.u3d";
    fs::create_directory(folder);
    const fs::path longName = directory / std::string(65536, 'n');

    // A FIFO would block the export until a reader came; a device takes the write elsewhere.
    EXPECT_FALSE(Write(fifo));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_FALSE(Write(folder));
    EXPECT_TRUE(fs::is_directory(folder) && fs::is_empty(folder));
    EXPECT_FALSE(Write(longName));
    EXPECT_EQ(Entries(directory), (std::set<std::string>{"pipe.u3d", "folder.u3d"}));
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(Write("/dev/full"));
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

TEST(ExportWriteFaults, ReplacesAnEarlierFileWholeAndLeavesNothingElse)
{
    const fs::path directory = FreshDirectory("replaced");
    const fs::path target = directory / "model.u3d";
    WriteContent(target, "earlier");
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(Write(target));
    EXPECT_GT(fs::file_size(target), 100000u);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(directory), std::set<std::string>{"model.u3d"});

    // Through a link, the file it names is replaced and the link stays.
    const fs::path link = directory / "link.u3d";
    fs::create_symlink("model.u3d", link);
    WriteContent(target, "earlier");
    ASSERT_TRUE(Write(link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_GT(fs::file_size(target), 100000u);
}

// Runs the write in a child process set up by `prepare` (limits and mounts stay there); the child
// answers 0 when the write failed, 1 when it succeeded, 2 when it could not be set up.
template <typename Prepare>
int WriteInChild(const fs::path& target, Prepare prepare)
{
    U3D_Writer& writer = LargeSceneWriter();
    const pid_t child = ::fork();
    if (child == 0) {
        if (!prepare()) {
            ::_exit(2);
        }
        ::_exit(writer.WriteFile(Base_UTF16String(target.string())) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Both with and without an earlier file under the target name.
template <typename Prepare>
void ExpectFailedWriteLeavesNoTrace(const fs::path& directory, Prepare prepare)
{
    const fs::path target = directory / "model.u3d";
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "over an earlier file" : "new file");
        if (earlier) {
            WriteContent(target, "earlier");
        }
        const int answer = WriteInChild(target, prepare);
        if (answer == 2) {
            GTEST_SKIP() << "the fault cannot be set up here";
        }
        EXPECT_EQ(answer, 0) << "the write should fail";
        EXPECT_EQ(Entries(directory), earlier ? std::set<std::string>{"model.u3d"} : std::set<std::string>{});
        if (earlier) {
            EXPECT_EQ(Content(target), "earlier");
        }
    }
}

TEST(ExportWriteFaults, FileSizeLimitLeavesNoPartialFile)
{
    const fs::path directory = FreshDirectory("size_limit");
    ExpectFailedWriteLeavesNoTrace(directory, [] {
        // Past the limit a write fails with EFBIG instead of the signal ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16384, 16384};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
}

TEST(ExportWriteFaults, FullFileSystemLeavesNoPartialFile)
{
    // A small file system of its own, mounted in a mount namespace of the child only.
    const fs::path directory = FreshDirectory("full");
    ExpectFailedWriteLeavesNoTrace(directory, [directory] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") == 0;
    });
}

} // namespace
