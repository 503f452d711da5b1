#ifndef QUELTIFX_IFXSTRING_HXX
#define QUELTIFX_IFXSTRING_HXX

#include <IFXAllocator.hxx>

#include <cstddef>
#include <utility>

// A wide-character string on the layer's heap, always zero-terminated. Names of palette entries
// are IFXStrings; they are written to files as UTF-8. wchar_t holds UTF-16 code units where it
// is 16 bits wide and code points where it is 32 bits wide; both are understood.
// Constructors and assignments raise std::bad_alloc when the heap is exhausted.
class IFXString
{
public:
    IFXString();
    explicit IFXString(const wchar_t* text);           // null gives the empty string
    IFXString(const wchar_t* text, std::size_t length); // exactly `length` characters

    // From UTF-8 bytes; an invalid sequence gives U+FFFD for each byte that cannot be decoded.
    static IFXString FromUTF8(const char* bytes, std::size_t length);
    // From UTF-16 code units, as the platform's wide characters: where wchar_t is 32 bits wide a
    // surrogate pair becomes its code point, and every other unit (a lone surrogate too) stays
    // as it is.
    static IFXString FromUTF16(const char16_t* units, std::size_t length);

    IFXResult Assign(const wchar_t* text);
    // Exactly `length` characters, in the room the string has when they fit.
    void AssignCharacters(const wchar_t* text, std::size_t length);
    // Each byte one character, U+0000 to U+00FF.
    void AssignCharacters(const unsigned char* text, std::size_t length);

    // Zero-terminated characters.
    const wchar_t* Raw() const { return characters.data(); }
    std::size_t Length() const { return characters.size() - 1; }
    bool IsEmpty() const { return Length() == 0; }

    void Append(const wchar_t* text, std::size_t length);
    void Append(const IFXString& other) { Append(other.Raw(), other.Length()); }

    // Number of bytes of the UTF-8 form. A lone surrogate or a value beyond U+10FFFF counts as
    // U+FFFD, as ToUTF8 writes it.
    std::size_t UTF8Length() const;
    // Appends the UTF-8 form to `out`.
    void ToUTF8(IFXArray<char>& out) const;

    std::size_t Hash() const { return HashOf(Raw(), Length()); }
    static std::size_t HashOf(const wchar_t* text, std::size_t length);

    bool operator==(const IFXString& other) const;
    bool operator!=(const IFXString& other) const { return !(*this == other); }

private:
    // Takes characters that end with the terminating zero.
    explicit IFXString(IFXArray<wchar_t>&& terminated) : characters(std::move(terminated)) {}

    IFXArray<wchar_t> characters; // with the terminating zero
};

// Hash functor for unordered containers keyed by IFXString.
struct IFXStringHash
{
    std::size_t operator()(const IFXString& s) const { return s.Hash(); }
};

#endif
