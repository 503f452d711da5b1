#ifndef QUELTCORE_BASE_FILEPROBE_HXX
#define QUELTCORE_BASE_FILEPROBE_HXX

#include <cstddef>
#include <cstdint>
#include <string>

namespace quelt {

class Base_FileSystemHelper;

// A file opened for reading that has not been read yet: its size, and any piece of it on request,
// so that a reader can tell from a few bytes whether the rest is worth reading. Only
// Base_FileSystemHelper opens one; it lives for one call of MapFileForRead.
class Base_FileProbe
{
public:
    Base_FileProbe(const Base_FileProbe&) = delete;
    Base_FileProbe& operator=(const Base_FileProbe&) = delete;

    // The size the file had when it was opened.
    std::uint64_t Size() const noexcept { return mySize; }

    // Reads count bytes at offset into out. Raises Base_Exception naming the path and the reason when
    // the read fails or the file no longer holds those bytes; a piece beyond Size() is never there.
    void ReadAt(std::uint64_t offset, void* out, std::size_t count) const;

private:
    friend class Base_FileSystemHelper;

    Base_FileProbe(int descriptor, std::uint64_t size, const std::string& path) noexcept
        : myDescriptor(descriptor), mySize(size), myPath(path)
    {
    }

    int myDescriptor;
    std::uint64_t mySize;
    const std::string& myPath;
};

} // namespace quelt

#endif
