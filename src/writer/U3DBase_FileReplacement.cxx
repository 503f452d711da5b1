#include <U3DBase_FileReplacement.hxx>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

// A name for the temporary file in the directory of `target`, different on every call in the process.
std::string TemporaryName(const std::string& target)
{
    static std::atomic<std::uint64_t> lastSerial{0};
    const std::uint64_t serial = ++lastSerial;
    const std::uint64_t clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof(suffix), ".u3d-%ld-%llx-%llx.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(serial), static_cast<unsigned long long>(clock & 0xFFFFFFFFu));
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    return directory + suffix;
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
    for (int attempt = 0; attempt < theNameTries; ++attempt) {
        const std::string candidate = TemporaryName(targetPath);
        // Created here, exclusively, so that no other file is taken over; the permission bits are
        // those of a new file, or those of the file it replaces.
        const int descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        temporaryPath = candidate;
        const bool modeKept = !exists || ::fchmod(descriptor, existing.st_mode & 07777) == 0;
        if (CloseKeepingErrno(descriptor) != 0 || !modeKept) {
            Discard();
            return false;
        }
        return true;
    }
    return false;
}

bool U3DBase_FileReplacement::Commit()
{
    if (temporaryPath.empty()) {
        return false;
    }
    if (!SyncFile(temporaryPath) || ::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
        Discard();
        return false;
    }
    temporaryPath.clear();
    return true;
}

void U3DBase_FileReplacement::Discard() noexcept
{
    if (!temporaryPath.empty()) {
        ::unlink(temporaryPath.c_str());
        temporaryPath.clear();
    }
}

} // namespace internal
} // namespace quelt
