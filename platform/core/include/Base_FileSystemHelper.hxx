#ifndef QUELTCORE_BASE_FILESYSTEMHELPER_HXX
#define QUELTCORE_BASE_FILESYSTEMHELPER_HXX

#include <Base_FileContent.hxx>
#include <Base_UTF16String.hxx>

namespace quelt {

class Base_FileSystemHelper
{
public:
    // Reads the whole file into memory, so that its bytes stay valid however the file changes later.
    // An empty file gives content of size 0 (and no data). A file that does not exist, cannot be read,
    // is not a regular file or becomes shorter while it is read raises Base_Exception naming the path and
    // the reason.
    static Base_FileContent MapFileForRead(const Base_UTF16String& path);
};

} // namespace quelt

#endif
