#ifndef QUELTCORE_BASE_UTF16STRING_HXX
#define QUELTCORE_BASE_UTF16STRING_HXX

#include <Base_Allocator.hxx>

#include <cstddef>
#include <string>

namespace quelt {

// A string of UTF-16 code units: the type of every name and path that crosses to the core.
// 8-bit text is taken as UTF-8; a byte that does not start or continue a valid UTF-8 sequence
// becomes the lone low surrogate U+DC80..U+DCFF (0xDC00 + the byte), and ToUTF8 turns such a
// surrogate back into that byte. So no input is refused and any path the system gives survives
// the round trip byte for byte; valid UTF-8 is unchanged.
class Base_UTF16String
{
public:
    using UnitString = std::basic_string<char16_t, std::char_traits<char16_t>, Base_Allocator<char16_t>>;

    Base_UTF16String() = default;
    Base_UTF16String(const char* text);
    Base_UTF16String(const char* text, std::size_t length);
    Base_UTF16String(const Base_String& text);
    Base_UTF16String(const std::string& text);
    explicit Base_UTF16String(const char16_t* units);
    explicit Base_UTF16String(UnitString units);

    Base_UTF16String(const Base_UTF16String&) = default;
    Base_UTF16String(Base_UTF16String&&) noexcept = default;
    Base_UTF16String& operator=(const Base_UTF16String&) = default;
    Base_UTF16String& operator=(Base_UTF16String&&) noexcept = default;

    bool IsEmpty() const noexcept { return myUnits.empty(); }
    std::size_t Length() const noexcept { return myUnits.size(); }
    const char16_t* Data() const noexcept { return myUnits.c_str(); }
    const UnitString& Units() const noexcept { return myUnits; }

    // Wide characters of the platform (UTF-32 where wchar_t has 32 bits, UTF-16 otherwise).
    std::wstring ToWString() const;
    std::string ToUTF8() const;

    Base_UTF16String& operator+=(const Base_UTF16String& other);
    friend Base_UTF16String operator+(Base_UTF16String left, const Base_UTF16String& right)
    {
        left += right;
        return left;
    }

    friend bool operator==(const Base_UTF16String& a, const Base_UTF16String& b) noexcept
    {
        return a.myUnits == b.myUnits;
    }
    friend bool operator!=(const Base_UTF16String& a, const Base_UTF16String& b) noexcept
    {
        return !(a == b);
    }
    friend bool operator<(const Base_UTF16String& a, const Base_UTF16String& b) noexcept
    {
        return a.myUnits < b.myUnits;
    }

private:
    void AppendUTF8(const char* text, std::size_t length);

    UnitString myUnits;
};

} // namespace quelt

#endif
