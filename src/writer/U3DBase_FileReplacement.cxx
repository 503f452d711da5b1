#include <U3DBase_FileReplacement.hxx>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelt {
namespace internal {

namespace {

// Tries of names for the temporary file before giving up: a clash needs another writer that picked
// the same name in the same directory.
constexpr int theNameTries = 64;

int CloseKeepingErrno(int descriptor) noexcept
{
    const int saved = errno;
    const int result = ::close(descriptor);
    errno = saved;
    return result;
}

// A target that is not a regular file is never replaced; errno tells the caller why.
std::string Refused(const struct stat& status) noexcept
{
    errno = S_ISDIR(status.st_mode) ? EISDIR : EPERM;
    return std::string();
}

// The file that a write to `path` replaces: the path itself, or for a symbolic link to a regular
// file, the file it names. Empty when the target is refused.
std::string ResolveTarget(const std::string& path, struct stat& status, bool& exists)
{
    exists = false;
    if (path.empty()) {
        errno = ENOENT; // what the system answers for an empty name
        return std::string();
    }
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        // Absent: a new file. Any other reason (name too long, no search permission, a non-directory
        // on the way) would make the write fail as well.
        return errno == ENOENT ? path : std::string();
    }
    if (!S_ISLNK(link.st_mode)) {
        exists = true;
        status = link;
        return S_ISREG(link.st_mode) ? path : Refused(link);
    }
    if (::stat(path.c_str(), &status) != 0) {
        // A link that leads nowhere is replaced by the file.
        return errno == ENOENT ? path : std::string();
    }
    if (!S_ISREG(status.st_mode)) {
        return Refused(status);
    }
    exists = true;
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

// The directory part of `target` with its closing slash; empty for a name alone.
std::string DirectoryPrefix(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
}

// A name for a temporary file in the directory of `target`, different on every call in the process.
std::string TemporaryName(const std::string& target)
{
    static std::atomic<std::uint64_t> lastSerial{0};
    const std::uint64_t serial = ++lastSerial;
    const std::uint64_t clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof(suffix), ".u3d-%ld-%llx-%llx.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(serial), static_cast<unsigned long long>(clock & 0xFFFFFFFFu));
    return DirectoryPrefix(target) + suffix;
}

// Calls `create` with fresh temporary names beside `target` until one is not taken; `create` answers
// true once it made the name, false with errno set when it could not (EEXIST: taken, try the next).
template <typename Create>
bool CreateUnderFreshName(const std::string& target, Create create)
{
    for (int attempt = 0; attempt < theNameTries; ++attempt) {
        if (create(TemporaryName(target))) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

std::string DirectoryOf(const std::string& target)
{
    const std::string prefix = DirectoryPrefix(target);
    return prefix.empty() ? std::string(".") : prefix;
}

// The link under /proc through which the file open as `descriptor` is opened again and linked, when
// it leads to that file (no /proc mounted, or another one, gives none).
std::string DescriptorLink(int descriptor)
{
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    struct stat opened {};
    struct stat linked {};
    if (::fstat(descriptor, &opened) != 0 || ::stat(link.c_str(), &linked) != 0 || opened.st_dev != linked.st_dev ||
        opened.st_ino != linked.st_ino) {
        return std::string();
    }
    return link;
}

// Gives the file under /proc link `from` the name `to`; fails with EEXIST when `to` is taken.
bool LinkDescriptor(const std::string& from, const std::string& to) noexcept
{
    return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

void UnlinkKeepingErrno(const std::string& path) noexcept
{
    const int saved = errno;
    ::unlink(path.c_str());
    errno = saved;
}

// Makes the data of the closed file durable before its name takes the target's place.
bool SyncFile(const std::string& path) noexcept
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    return CloseKeepingErrno(descriptor) == 0 && synced;
}

} // namespace

U3DBase_FileReplacement::~U3DBase_FileReplacement()
{
    Discard();
}

bool U3DBase_FileReplacement::Begin(const Base_UTF16String& target)
{
    Discard();
    struct stat existing {};
    bool exists = false;
    targetPath = ResolveTarget(target.ToUTF8(), existing, exists);
    if (targetPath.empty()) {
        return false;
    }
    replacesFile = exists;
    replacedMode = existing.st_mode & 07777;
    // When no unnamed file can be had, the named one's failure is the reason left in errno.
    return BeginUnnamed(DirectoryOf(targetPath)) || BeginNamed();
}

bool U3DBase_FileReplacement::BeginUnnamed(const std::string& directory)
{
#ifdef O_TMPFILE
    // The mode and the umask act as on a named file created here. A replaced file's bits are set at
    // Commit: until then only this process can reach the file, and writing it through its link
    // needs the owner's write bit, which a read-only target's bits would take away.
    const int descriptor = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return false;
    }
    const std::string link = DescriptorLink(descriptor);
    if (link.empty()) {
        CloseKeepingErrno(descriptor);
        return false;
    }
    unnamedDescriptor = descriptor;
    writePath = link;
    return true;
#else
    (void)directory;
    return false;
#endif
}

bool U3DBase_FileReplacement::BeginNamed()
{
    // Created here, exclusively, so that no other file is taken over; the permission bits are those
    // of a new file, or those of the file it replaces.
    int descriptor = -1;
    const bool created = CreateUnderFreshName(targetPath, [&](const std::string& candidate) {
        descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            writePath = candidate;
        }
        return descriptor >= 0;
    });
    if (!created) {
        return false;
    }
    const bool modeKept = !replacesFile || ::fchmod(descriptor, replacedMode) == 0;
    if (CloseKeepingErrno(descriptor) != 0 || !modeKept) {
        Discard();
        return false;
    }
    return true;
}

bool U3DBase_FileReplacement::Commit()
{
    if (writePath.empty()) {
        return false;
    }
    const bool committed = unnamedDescriptor >= 0 ? CommitUnnamed() : CommitNamed();
    if (!committed) {
        Discard();
        return false;
    }
    if (unnamedDescriptor >= 0) {
        ::close(unnamedDescriptor);
        unnamedDescriptor = -1;
    }
    writePath.clear();
    return true;
}

bool U3DBase_FileReplacement::CommitUnnamed()
{
    if (::fsync(unnamedDescriptor) != 0 || (replacesFile && ::fchmod(unnamedDescriptor, replacedMode) != 0)) {
        return false;
    }
    // A new file takes the target name at once, unless another file got there meanwhile.
    if (!replacesFile) {
        if (LinkDescriptor(writePath, targetPath)) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    // A link never replaces a name: the file gets a name of its own beside the target and is
    // renamed over it. Between the two calls a killed process leaves that named file.
    std::string named;
    const bool linked = CreateUnderFreshName(targetPath, [&](const std::string& candidate) {
        named = candidate;
        return LinkDescriptor(writePath, candidate);
    });
    if (!linked) {
        return false;
    }
    if (::rename(named.c_str(), targetPath.c_str()) != 0) {
        UnlinkKeepingErrno(named);
        return false;
    }
    return true;
}

bool U3DBase_FileReplacement::CommitNamed()
{
    return SyncFile(writePath) && ::rename(writePath.c_str(), targetPath.c_str()) == 0;
}

void U3DBase_FileReplacement::Discard() noexcept
{
    if (writePath.empty()) {
        return;
    }
    if (unnamedDescriptor >= 0) {
        // The file had no name: closing its last descriptor removes it.
        CloseKeepingErrno(unnamedDescriptor);
        unnamedDescriptor = -1;
    } else {
        UnlinkKeepingErrno(writePath);
    }
    writePath.clear();
}

} // namespace internal
} // namespace quelt
