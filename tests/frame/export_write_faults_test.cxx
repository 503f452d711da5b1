// WriteFile under faults: a target that is no regular file is refused at once, a write that fails
// part-way (full disk, file-size limit) leaves no file under the target name, an earlier target as
// it was, no temporary file behind and the system's reason in errno, and an export killed while it
// writes leaves nothing where the file system has unnamed files. The permission bits of what is
// written are those of a new file or of the file it replaces, whichever way the content is written.

#include <TestExportFixture.hxx>

#include <U3DBase_FileReplacement.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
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
    errno = 0;
    EXPECT_FALSE(Write(""));
    EXPECT_EQ(errno, ENOENT);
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

// Another writer may create the target while the content is written: it is replaced like an earlier file.
TEST(ExportWriteFaults, TargetMadeDuringTheWriteIsReplaced)
{
    const fs::path directory = FreshDirectory("raced");
    const fs::path target = directory / "model.u3d";
    quelt::internal::U3DBase_FileReplacement replacement;
    ASSERT_TRUE(replacement.Begin(Base_UTF16String(target.string())));
    WriteContent(replacement.WritePath().ToUTF8(), "written");
    WriteContent(target, "made meanwhile");
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(Content(target), "written");
    EXPECT_EQ(Entries(directory), std::set<std::string>{"model.u3d"});
}

// What became of a write run in a child process.
struct ChildWrite
{
    bool setUp = true;   // false: the fault could not be set up here
    bool written = false;
    int error = 0;       // errno left by a failed write
    int signal = 0;      // the signal that ended the child
};

// The child's exit codes besides 0 (written) and errno values of a failed write.
constexpr int theNoErrno = 250;
constexpr int theNotSetUp = 251;

ChildWrite OutcomeOf(int status)
{
    ChildWrite outcome;
    if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    } else if (WEXITSTATUS(status) == theNotSetUp) {
        outcome.setUp = false;
    } else {
        outcome.written = WEXITSTATUS(status) == 0;
        outcome.error = WEXITSTATUS(status) == theNoErrno ? 0 : WEXITSTATUS(status);
    }
    return outcome;
}

// Runs the write in a child process set up by `prepare` (limits, umask and mounts stay there).
template <typename Prepare>
ChildWrite WriteInChild(const fs::path& target, Prepare prepare)
{
    U3D_Writer& writer = LargeSceneWriter();
    const pid_t child = ::fork();
    if (child == 0) {
        if (!prepare()) {
            ::_exit(theNotSetUp);
        }
        errno = 0;
        if (writer.WriteFile(Base_UTF16String(target.string()))) {
            ::_exit(0);
        }
        ::_exit(errno > 0 && errno < theNoErrno ? errno : theNoErrno);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return OutcomeOf(status);
}

// A mount namespace of the process's own: what it mounts from now on, only it and its children see.
bool OwnMounts()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// An empty /proc leaves no descriptor link to write an unnamed file through: the writer falls back
// to a named temporary file.
bool HideProc()
{
    return OwnMounts() && ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") == 0;
}

// The two ways the content reaches the disk before it takes the target name.
struct TemporaryFileWay
{
    const char* what;
    bool (*prepare)();
};
const TemporaryFileWay theWays[] = {
    {"unnamed temporary file where the file system allows", [] { return true; }},
    {"named temporary file", HideProc},
};

// Whether the writer can have an unnamed file in `directory`, as it needs to leave nothing when killed.
bool UnnamedFilesIn(const fs::path& directory)
{
    const int descriptor = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    struct stat link {};
    const bool linked = ::stat(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), &link) == 0;
    ::close(descriptor);
    return linked;
}

// Both with and without an earlier file under the target name, in both ways; the failed write leaves
// `error` in errno.
template <typename Prepare>
void ExpectFailedWriteLeavesNoTrace(const fs::path& directory, Prepare prepare, int error)
{
    const fs::path target = directory / "model.u3d";
    for (const TemporaryFileWay& way : theWays) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (earlier ? ", over an earlier file" : ", new file"));
            fs::remove(target);
            if (earlier) {
                WriteContent(target, "earlier");
            }
            const ChildWrite outcome = WriteInChild(target, [&] { return way.prepare() && prepare(); });
            if (!outcome.setUp) {
                GTEST_SKIP() << "the fault cannot be set up here";
            }
            EXPECT_FALSE(outcome.written) << "the write should fail";
            EXPECT_EQ(outcome.error, error) << std::strerror(outcome.error);
            EXPECT_EQ(Entries(directory), earlier ? std::set<std::string>{"model.u3d"} : std::set<std::string>{});
            if (earlier) {
                EXPECT_EQ(Content(target), "earlier");
            }
        }
    }
}

TEST(ExportWriteFaults, FileSizeLimitLeavesNoPartialFile)
{
    const fs::path directory = FreshDirectory("size_limit");
    ExpectFailedWriteLeavesNoTrace(
        directory,
        [] {
            // Past the limit a write fails with EFBIG instead of the signal ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16384, 16384};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        EFBIG);
}

TEST(ExportWriteFaults, FullFileSystemLeavesNoPartialFile)
{
    // A small file system of its own, mounted in a mount namespace of this test's process only, so
    // that the earlier file is written there and read back from there.
    const fs::path directory = FreshDirectory("full");
    if (!OwnMounts() || ::mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no file system of its own can be mounted here";
    }
    ExpectFailedWriteLeavesNoTrace(directory, [] { return true; }, ENOSPC);
    ::umount(directory.c_str());
}

TEST(ExportWriteFaults, NewFilesTakeTheUmaskAndReplacedFilesKeepTheirBits)
{
    struct Case
    {
        mode_t umask;
        int earlierMode; // -1: no earlier file
        mode_t expected;
    };
    const Case cases[] = {
        {022, -1, 0644},  {077, -1, 0600},  {0, -1, 0666},     {022, 0640, 0640},
        {0, 0600, 0600},  {077, 0755, 0755}, {022, 0444, 0444}, {022, 04750, 04750},
    };
    const fs::path directory = FreshDirectory("modes");
    const fs::path target = directory / "model.u3d";
    for (const TemporaryFileWay& way : theWays) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.what) + ", umask " + std::to_string(c.umask) + ", earlier mode " +
                         std::to_string(c.earlierMode));
            fs::remove(target);
            if (c.earlierMode >= 0) {
                WriteContent(target, "earlier");
                ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.earlierMode)), 0);
            }
            const ChildWrite outcome = WriteInChild(target, [&] {
                ::umask(c.umask);
                return way.prepare();
            });
            if (!outcome.setUp) {
                GTEST_SKIP() << "no mount namespace of its own here";
            }
            ASSERT_TRUE(outcome.written) << std::strerror(outcome.error);
            struct stat written {};
            ASSERT_EQ(::stat(target.c_str(), &written), 0);
            EXPECT_EQ(written.st_mode & 07777, c.expected);
            EXPECT_GT(written.st_size, 100000);
            EXPECT_EQ(Entries(directory), std::set<std::string>{"model.u3d"});
        }
    }
}

// The pipe on which the child tells that its write has met the file-size limit.
int theLimitPipe = -1;

// Holds the child in the middle of its write, with part of the file written, until it is killed.
void WaitAtTheLimit(int)
{
    const char reached = 1;
    if (::write(theLimitPipe, &reached, 1) == 1) {
        for (;;) {
            ::pause();
        }
    }
    ::_exit(theNotSetUp);
}

// The sizes of the files that process `pid` holds open in `directory`, named or not.
std::set<off_t> OpenFileSizes(pid_t pid, const fs::path& directory)
{
    const std::string prefix = fs::canonical(directory).string() + "/";
    std::set<off_t> sizes;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
        std::error_code error;
        const std::string file = fs::read_symlink(entry.path(), error).string();
        struct stat status {};
        if (!error && file.compare(0, prefix.size(), prefix) == 0 && ::stat(entry.path().c_str(), &status) == 0) {
            sizes.insert(status.st_size);
        }
    }
    return sizes;
}

TEST(ExportWriteFaults, ExportKilledWhileWritingLeavesNothing)
{
    const fs::path directory = FreshDirectory("killed");
    if (!UnnamedFilesIn(directory)) {
        GTEST_SKIP() << "the file system of " << directory << " has no unnamed files: a killed write leaves its "
                     << "named temporary file";
    }
    const fs::path target = directory / "model.u3d";
    constexpr rlim_t limit = 16384;
    U3D_Writer& writer = LargeSceneWriter();
    // SIGXFSZ is the file-size limit's own signal at its default action; the others come while the
    // child waits at the limit.
    for (const int signal : {SIGKILL, SIGTERM, SIGXFSZ}) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(::strsignal(signal)) + (earlier ? ", over an earlier file" : ", new file"));
            fs::remove(target);
            if (earlier) {
                WriteContent(target, "earlier");
            }
            const std::set<std::string> before = Entries(directory);
            int limitPipe[2];
            ASSERT_EQ(::pipe(limitPipe), 0);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(limitPipe[0]);
                theLimitPipe = limitPipe[1];
                struct sigaction atLimit {};
                atLimit.sa_handler = signal == SIGXFSZ ? SIG_DFL : WaitAtTheLimit;
                const rlimit noCore{0, 0};
                const rlimit fileSize{limit, limit};
                if (::sigaction(SIGXFSZ, &atLimit, nullptr) != 0 || ::setrlimit(RLIMIT_CORE, &noCore) != 0 ||
                    ::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
                    ::_exit(theNotSetUp);
                }
                writer.WriteFile(Base_UTF16String(target.string()));
                ::_exit(0);
            }
            ::close(limitPipe[1]);
            if (signal != SIGXFSZ) {
                char reached = 0;
                const bool waiting = ::read(limitPipe[0], &reached, 1) == 1;
                EXPECT_TRUE(waiting) << "the child should have stopped at the limit";
                if (waiting) {
                    // Part of the file is written, and no name shows it.
                    EXPECT_EQ(OpenFileSizes(child, directory), std::set<off_t>{static_cast<off_t>(limit)});
                    EXPECT_EQ(Entries(directory), before);
                }
                ::kill(child, signal);
            }
            ::close(limitPipe[0]);
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_EQ(OutcomeOf(status).signal, signal);
            EXPECT_EQ(Entries(directory), before);
            if (earlier) {
                EXPECT_EQ(Content(target), "earlier");
            }
        }
    }
}

} // namespace
