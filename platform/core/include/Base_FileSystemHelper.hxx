#ifndef QUELTCORE_BASE_FILESYSTEMHELPER_HXX
#define QUELTCORE_BASE_FILESYSTEMHELPER_HXX

#include <Base_FileContent.hxx>
#include <Base_FileProbe.hxx>
#include <Base_UTF16String.hxx>

#include <functional>

namespace quelt {

class Base_FileSystemHelper
{
public:
    // Reads the whole file into memory, so that its bytes stay valid however the file changes later.
    // An empty file gives content of size 0 (and no data). A file that does not exist, cannot be read,
    // is not a regular file or becomes shorter while it is read raises Base_Exception naming the path and
    // the reason.
    static Base_FileContent MapFileForRead(const Base_UTF16String& path);

    // Answers whether the file is worth reading whole, from its size and whatever pieces of it it reads.
    using Inspector = std::function<bool(const Base_FileProbe&)>;

    // The same, but inspect looks at the opened file first: the file is read whole only when it answers
    // true, and otherwise the content is empty, as for an empty file (which is not inspected). What
    // inspect raises passes through, and the file is then not read any further.
    static Base_FileContent MapFileForRead(const Base_UTF16String& path, const Inspector& inspect);
};

} // namespace quelt

#endif
