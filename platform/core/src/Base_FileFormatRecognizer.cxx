/*
 * Decides from the path alone whether a format can read or write a file; the file is never opened.
 * Both questions take the extension of the path and look for it in the list that ReadExtensions or
 * WriteExtensions supplies, ignoring ASCII case.
 */
#include <Base_FileFormatRecognizer.hxx>

namespace quelt {

namespace {

char16_t ToLowerAscii(char16_t unit)
{
    // Only A to Z are folded; other units, accented letters included, must match exactly.
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

bool EqualIgnoringAsciiCase(const Base_UTF16String::UnitString& a, const Base_UTF16String::UnitString& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

Base_FileFormatRecognizer::~Base_FileFormatRecognizer() = default;

bool Base_FileFormatRecognizer::RecognizeFileToRead(const Base_UTF16String& path) const
{
    return HasExtension(path, ReadExtensions());
}

bool Base_FileFormatRecognizer::RecognizeFileToWrite(const Base_UTF16String& path) const
{
    return HasExtension(path, WriteExtensions());
}

Base_UTF16String Base_FileFormatRecognizer::Extension(const Base_UTF16String& path)
{
    const auto& units = path.Units();
    // Both kinds of separator count on every platform.
    const std::size_t separator = units.find_last_of(u"/\\");
    const std::size_t nameBegin = separator == Base_UTF16String::UnitString::npos ? 0 : separator + 1;
    const std::size_t point = units.find_last_of(u'.');
    // A point before the file name belongs to a directory: in "/a.b/file" the name begins at 5 and
    // the point is at 2, so there is no extension.
    if (point == Base_UTF16String::UnitString::npos || point < nameBegin) {
        return Base_UTF16String();
    }
    // The point is kept and only the last one counts: "a.tar.gz" gives ".gz". Listed extensions
    // therefore need their leading point to match.
    return Base_UTF16String(units.substr(point));
}

bool Base_FileFormatRecognizer::HasExtension(const Base_UTF16String& path, const ExtensionList& extensions)
{
    const Base_UTF16String extension = Extension(path);
    if (extension.IsEmpty()) {
        return false;
    }
    for (const Base_String& candidate : extensions) {
        if (EqualIgnoringAsciiCase(extension.Units(), Base_UTF16String(candidate).Units())) {
            return true;
        }
    }
    return false;
}

} // namespace quelt
