#ifndef QUELTCORE_BASE_FILESYSTEMHELPER_HXX
#define QUELTCORE_BASE_FILESYSTEMHELPER_HXX

#include <Base_UTF16String.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

namespace quelt {

class Base_FileSystemHelper
{
public:
    // Maps the file read-only. An empty file gives a mapping of size 0 (and no data). A file that does not
    // exist, cannot be read or is not a regular file raises Base_Exception naming the path and the reason.
    static boost::iostreams::mapped_file_source MapFileForRead(const Base_UTF16String& path);
};

} // namespace quelt

#endif
