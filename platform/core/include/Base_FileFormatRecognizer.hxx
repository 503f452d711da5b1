#ifndef QUELTCORE_BASE_FILEFORMATRECOGNIZER_HXX
#define QUELTCORE_BASE_FILEFORMATRECOGNIZER_HXX

#include <Base_Allocator.hxx>
#include <Base_UTF16String.hxx>

namespace quelt {

// Tells from a path's extension whether a format can read or write it. Formats give their extension
// lists (each with its leading point, such as ".stp"); the comparison ignores the case of ASCII letters.
// No file is opened.
class Base_FileFormatRecognizer
{
public:
    using ExtensionList = Base_Vector<Base_String>;

    virtual bool RecognizeFileToRead(const Base_UTF16String& path) const;
    virtual bool RecognizeFileToWrite(const Base_UTF16String& path) const;
    virtual ExtensionList ReadExtensions() const = 0;
    virtual ExtensionList WriteExtensions() const = 0;
    virtual ~Base_FileFormatRecognizer();

    // The extension of the path's last component, from its last point on (".u3d" of "a/b.c.u3d"),
    // or empty when that component has no point.
    static Base_UTF16String Extension(const Base_UTF16String& path);
    static bool HasExtension(const Base_UTF16String& path, const ExtensionList& extensions);
};

} // namespace quelt

#endif
