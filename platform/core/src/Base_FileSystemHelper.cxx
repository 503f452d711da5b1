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

void Base_FileProbe::ReadAt(std::uint64_t offset, void* out, std::size_t count) const
{
    if (offset > mySize || count > mySize - offset) {
        RaiseCannotRead(myPath, "the piece asked for lies beyond the end of the file");
    }
    auto* bytes = static_cast<char*>(out);
    std::size_t done = 0;
    while (done < count) {
        const ::ssize_t got = ::pread(myDescriptor, bytes + done, count - done, ::off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseCannotRead(myPath, std::strerror(errno));
        }
        if (got == 0) {
            RaiseCannotRead(myPath, "the file became shorter while it was read");
        }
        done += static_cast<std::size_t>(got);
    }
}

Base_FileContent Base_FileSystemHelper::MapFileForRead(const Base_UTF16String& path)
{
    return MapFileForRead(path, Inspector());
}

Base_FileContent Base_FileSystemHelper::MapFileForRead(const Base_UTF16String& path, const Inspector& inspect)
{
    const std::string nativePath = path.ToUTF8();
    if (nativePath.empty()) {
        RaiseCannotMap(nativePath, "empty path");
    }
    if (nativePath.find('\0') != std::string::npos) {
        // The system would stop at the NUL and open another file than the one named.
        RaiseCannotMap(nativePath, "the path holds a NUL character");
    }
    // Non-blocking, so that a FIFO given as input does not hang the caller; the checks, the inspection
    // and the read work on the one descriptor, so they see the same file.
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

    const Base_FileProbe probe(descriptor, static_cast<std::uint64_t>(info.st_size), nativePath);
    if (probe.Size() == 0 || (inspect && !inspect(probe))) {
        return Base_FileContent();
    }
    // The bytes are copied rather than mapped: a mapped file that another process truncates would
    // take the reader down with a bus error on its next access to a vanished page.
    Base_FileContent content(static_cast<std::size_t>(probe.Size()));
    probe.ReadAt(0, content.data(), content.size());
    return content;
}

} // namespace quelt
