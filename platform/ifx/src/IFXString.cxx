/*
 * Holds text as an array of wchar_t that ends in a terminating zero, and converts it from UTF-8
 * and UTF-16 and back to UTF-8. FromUTF8 checks each sequence and stores the code point through
 * AppendWide. UTF8Length and ToUTF8 walk the text with the same ForEachCodePoint, so the size
 * measured and the bytes written agree. Whatever cannot be decoded becomes U+FFFD instead of an
 * error.
 */
#include <IFXString.hxx>

#include <algorithm>
#include <cwchar>
#include <new>

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Walks the code points of a wide string, pairing UTF-16 surrogates where wchar_t is 16 bits.
// Lone surrogates and values beyond U+10FFFF become U+FFFD.
template <typename Visitor>
void ForEachCodePoint(const wchar_t* text, std::size_t length, Visitor&& visit)
{
    for (std::size_t i = 0; i < length; ++i) {
        char32_t c = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            // Removes the sign extension that a signed 16-bit wchar_t would bring into the wider
            // type.
            c &= 0xFFFF;
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length) {
                const char32_t low = static_cast<char32_t>(text[i + 1]) & 0xFFFF;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            c = ReplacementCharacter;
        }
        visit(c);
    }
}

std::size_t UTF8Size(char32_t c)
{
    // These limits must stay equal to the branches in ToUTF8, which writes through a bare pointer
    // into room sized by this function.
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

void AppendWide(IFXArray<wchar_t>& out, char32_t c)
{
    if constexpr (sizeof(wchar_t) == 2) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
            return;
        }
    }
    out.push_back(static_cast<wchar_t>(c));
}

} // namespace

IFXString::IFXString() : characters(1, L'\0') {}

// A null text gives the empty string, as the length is then taken as 0 without calling wcslen.
IFXString::IFXString(const wchar_t* text) : IFXString(text, text ? std::wcslen(text) : 0) {}

IFXString::IFXString(const wchar_t* text, std::size_t length)
{
    if (!text) {
        characters.assign(1, L'\0');
        return;
    }
    characters.resize(length + 1);
    std::copy(text, text + length, characters.begin());
    characters[length] = L'\0';
}

IFXString IFXString::FromUTF8(const char* bytes, std::size_t length)
{
    IFXArray<wchar_t> out;
    // A sequence never yields more wide characters than it has bytes, so this room suffices,
    // terminator included.
    out.reserve(length + 1);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
    // Smallest code point allowed for 0 to 3 continuation bytes. It rejects overlong forms: C0 80
    // decodes to 0, which is below 0x80.
    static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    std::size_t i = 0;
    while (i < length) {
        const unsigned char lead = p[i];
        // A value of 4 marks a byte that cannot start a sequence, such as a stray continuation
        // byte.
        const std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1
                                : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
        // Tests that the whole sequence lies within the input; i is below length, so the
        // subtraction cannot wrap.
        bool valid = extra < 4 && extra < length - i;
        char32_t c = 0;
        if (valid) {
            // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, so c goes
            // from 0x2 to 0x82 to 0x20AC.
            c = lead & (0x7Fu >> (extra == 0 ? 0 : extra + 1));
            for (std::size_t k = 1; k <= extra && valid; ++k) {
                valid = (p[i + k] & 0xC0) == 0x80;
                c = (c << 6) | (p[i + k] & 0x3F);
            }
        }
        valid = valid && c >= minimum[extra] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        AppendWide(out, valid ? c : ReplacementCharacter);
        // After an error only one byte is skipped, so decoding resumes at the next one: E2 41
        // gives U+FFFD and then "A".
        i += valid ? extra + 1 : 1;
    }
    out.push_back(L'\0');
    return IFXString(std::move(out));
}

IFXString IFXString::FromUTF16(const char16_t* units, std::size_t length)
{
    // Sized for one character per unit; joined surrogate pairs use less, and the resize below
    // trims the rest.
    IFXArray<wchar_t> out(length + 1);
    std::size_t used = 0;
    for (std::size_t i = 0; i < length; ++i) {
        char32_t c = units[i];
        // A 16-bit wchar_t takes the units as they are. Lone surrogates are kept in either case,
        // and are replaced only on conversion to UTF-8.
        if constexpr (sizeof(wchar_t) >= 4) {
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00);
                ++i;
            }
        }
        out[used++] = static_cast<wchar_t>(c);
    }
    out[used] = L'\0';
    out.resize(used + 1);
    return IFXString(std::move(out));
}

IFXResult IFXString::Assign(const wchar_t* text)
{
    // The new string is built before this one is touched, so text may point into this string's own
    // characters.
    try {
        *this = IFXString(text);
        return IFX_OK;
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
}

void IFXString::AssignCharacters(const wchar_t* text, std::size_t length)
{
    characters.resize(length + 1);
    std::copy(text, text + length, characters.begin());
    characters[length] = L'\0';
}

// Widens each byte to the character of the same value, with no UTF-8 decoding: byte E9 becomes
// U+00E9.
void IFXString::AssignCharacters(const unsigned char* text, std::size_t length)
{
    characters.resize(length + 1);
    std::copy(text, text + length, characters.begin());
    characters[length] = L'\0';
}

void IFXString::Append(const wchar_t* text, std::size_t length)
{
    // The terminator comes off first, or it would end up in the middle of the joined text.
    characters.pop_back();
    characters.insert(characters.end(), text, text + length);
    characters.push_back(L'\0');
}

std::size_t IFXString::UTF8Length() const
{
    std::size_t total = 0;
    ForEachCodePoint(Raw(), Length(), [&total](char32_t c) { total += UTF8Size(c); });
    return total;
}

void IFXString::ToUTF8(IFXArray<char>& out) const
{
    // Room grows geometrically, so that many names appended to one array cost linear time; the
    // bytes are then stored in place.
    const std::size_t start = out.size();
    const std::size_t needed = start + UTF8Length();
    if (needed > out.capacity()) {
        out.reserve(std::max(needed, 2 * out.capacity()));
    }
    out.resize(needed);
    // Taken only after the resize, which may move the storage. No terminator is added to the
    // bytes.
    char* at = out.data() + start;
    ForEachCodePoint(Raw(), Length(), [&at](char32_t c) {
        if (c < 0x80) {
            *at++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *at++ = static_cast<char>(0xC0 | (c >> 6));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *at++ = static_cast<char>(0xE0 | (c >> 12));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *at++ = static_cast<char>(0xF0 | (c >> 18));
            *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    });
}

std::size_t IFXString::HashOf(const wchar_t* text, std::size_t length)
{
    // FNV-1a over the characters.
    std::size_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < length; ++i) {
        h ^= static_cast<std::size_t>(text[i]);
        h *= 1099511628211ull;
    }
    return h;
}

bool IFXString::operator==(const IFXString& other) const
{
    return characters == other.characters;
}
