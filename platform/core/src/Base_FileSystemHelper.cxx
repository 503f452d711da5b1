#include <Base_FileSystemHelper.hxx>

#include <Base_Exception.hxx>

#include <cerrno>
#include <cstring>
#include <ios>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelt {

namespace {

[[noreturn]] void RaiseCannotMap(const std::string& path, const std::string& reason)
{
    // A NUL would end the text that callers read through what().
    std::string shownPath;
    for (char c : path) {
        shownPath += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    throw Base_Exception(Base_UTF16String("Cannot open \"" + shownPath + "\" for reading: " + reason));
}

// Opens the file to learn whether it can be read and how long it is. Non-blocking, so that a FIFO given
// as input does not hang the caller.
std::uint64_t CheckedFileSize(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        RaiseCannotMap(path, std::strerror(errno));
    }
    struct stat info {};
    const int statResult = ::fstat(descriptor, &info);
    const int statError = errno;
    ::close(descriptor);
    if (statResult != 0) {
        RaiseCannotMap(path, std::strerror(statError));
    }
    if (S_ISDIR(info.st_mode)) {
        RaiseCannotMap(path, std::strerror(EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        RaiseCannotMap(path, "not a regular file");
    }
    return static_cast<std::uint64_t>(info.st_size);
}

} // namespace

boost::iostreams::mapped_file_source Base_FileSystemHelper::MapFileForRead(const Base_UTF16String& path)
{
    const std::string nativePath = path.ToUTF8();
    if (nativePath.empty()) {
        RaiseCannotMap(nativePath, "empty path");
    }
    if (nativePath.find('\0') != std::string::npos) {
        // The system would stop at the NUL and open another file than the one named.
        RaiseCannotMap(nativePath, "the path holds a NUL character");
    }
    if (CheckedFileSize(nativePath) == 0) {
        // The mapping refuses empty files; an unopened source has size 0 and no data.
        return boost::iostreams::mapped_file_source();
    }
    try {
        return boost::iostreams::mapped_file_source(nativePath);
    } catch (const std::ios_base::failure& error) {
        RaiseCannotMap(nativePath, error.what());
    }
}

} // namespace quelt
