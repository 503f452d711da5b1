#include <Base_FileSystemHelper.hxx>

#include <Base_Exception.hxx>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelt {

namespace {

// The path as shown in a message: a NUL would end the text that callers read through what().
std::string ShownPath(const std::string& path)
{
    std::string shown;
    for (char c : path) {
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    return shown;
}

[[noreturn]] void RaiseCannotMap(const std::string& path, const std::string& reason)
{
    throw Base_Exception(Base_UTF16String("Cannot open \"" + ShownPath(path) + "\" for reading: " + reason));
}

[[noreturn]] void RaiseCannotRead(const std::string& path, const std::string& reason)
{
    throw Base_Exception(Base_UTF16String("Cannot read \"" + ShownPath(path) + "\": " + reason));
}

class DescriptorCloser
{
public:
    explicit DescriptorCloser(int descriptor) : m_descriptor(descriptor) {}
    ~DescriptorCloser() { ::close(m_descriptor); }
    DescriptorCloser(const DescriptorCloser&) = delete;
    DescriptorCloser& operator=(const DescriptorCloser&) = delete;

private:
    int m_descriptor;
};

} // namespace

Base_FileContent Base_FileSystemHelper::MapFileForRead(const Base_UTF16String& path)
{
    const std::string nativePath = path.ToUTF8();
    if (nativePath.empty()) {
        RaiseCannotMap(nativePath, "empty path");
    }
    if (nativePath.find('\0') != std::string::npos) {
        // The system would stop at the NUL and open another file than the one named.
        RaiseCannotMap(nativePath, "the path holds a NUL character");
    }
    // Non-blocking, so that a FIFO given as input does not hang the caller; the checks and the read
    // work on the one descriptor, so they see the same file.
    const int descriptor = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        RaiseCannotMap(nativePath, std::strerror(errno));
    }
    const DescriptorCloser closer(descriptor);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        RaiseCannotMap(nativePath, std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        RaiseCannotMap(nativePath, std::strerror(EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        RaiseCannotMap(nativePath, "not a regular file");
    }
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > std::uint64_t(PTRDIFF_MAX)) {
        RaiseCannotMap(nativePath, std::strerror(EFBIG));
    }

    // The bytes are copied rather than mapped: a mapped file that another process truncates would
    // take the reader down with a bus error on its next access to a vanished page.
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    Base_FileContent content(size);
    std::size_t done = 0;
    while (done < size) {
        const ::ssize_t count = ::read(descriptor, content.data() + done, size - done);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseCannotRead(nativePath, std::strerror(errno));
        }
        if (count == 0) {
            RaiseCannotRead(nativePath, "the file became shorter while it was read");
        }
        done += static_cast<std::size_t>(count);
    }
    return content;
}

} // namespace quelt
