/*
 * Converts text between UTF-8 bytes and the UTF-16 code units held in myUnits. Narrow input goes
 * through AppendUTF8, which decodes sequence by sequence and stores each undecodable byte as an
 * escape unit; ToUTF8 turns those units back into the same bytes. The two directions depend on
 * each other: the decoder refuses encoded surrogates, so an escape unit made from bytes cannot be
 * confused with decoded text.
 */
#include <Base_UTF16String.hxx>
#include <Base_UTF16StringHash.hxx>

#include <cstring>

namespace quelt {

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

// Decodes one well-formed UTF-8 sequence at text[0..available). Returns its length, or 0 when
// the bytes there are not a valid, shortest-form sequence.
std::size_t DecodeSequence(const unsigned char* text, std::size_t available, char32_t& codePoint)
{
    // Reads the first byte without a check, so available must be at least 1; the loop in
    // AppendUTF8 guarantees it.
    const unsigned char lead = text[0];
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80u) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0u) == 0xC0u) {
        length = 2; value = lead & 0x1Fu; minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3; value = lead & 0x0Fu; minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4; value = lead & 0x07u; minimum = 0x10000;
    } else {
        return 0;
    }
    // Has to come before the loop, which would otherwise read past the end when a sequence is cut
    // off.
    if (length > available) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text[i])) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
        value = (value << 6) | (text[i] & 0x3Fu);
    }
    // The minimum refuses overlong forms: C0 80 decodes to 0, below 0x80. Surrogates are refused
    // to keep the escape units unambiguous: ED B2 80 would give U+DC80, but is stored as the three
    // units DCED, DCB2, DC80 and so returns as the same three bytes.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

// Does no range or surrogate check, because ToUTF8 also passes lone surrogates through here.
void AppendCodePoint(char32_t codePoint, std::string& out)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A byte that is not part of valid UTF-8 is kept as the lone low surrogate U+DC80..U+DCFF (only bytes
// 0x80..0xFF can be invalid), so that text from the system, a path above all, comes back byte for byte.
constexpr char16_t theEscapeBase = 0xDC00;

char16_t EscapedByte(unsigned char byte)
{
    return static_cast<char16_t>(theEscapeBase + byte);
}

bool IsEscapedByte(char16_t unit)
{
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

} // namespace

Base_UTF16String::Base_UTF16String(const char* text)
{
    if (text) {
        AppendUTF8(text, std::strlen(text));
    }
}

// The length rules, not a terminator, so zero bytes inside the text are kept.
Base_UTF16String::Base_UTF16String(const char* text, std::size_t length)
{
    AppendUTF8(text, length);
}

Base_UTF16String::Base_UTF16String(const Base_String& text)
{
    AppendUTF8(text.data(), text.size());
}

Base_UTF16String::Base_UTF16String(const std::string& text)
{
    AppendUTF8(text.data(), text.size());
}

// Units are copied up to the terminating zero without checking that surrogates are paired; null
// gives an empty string.
Base_UTF16String::Base_UTF16String(const char16_t* units)
{
    if (units) {
        myUnits = units;
    }
}

Base_UTF16String::Base_UTF16String(UnitString units) : myUnits(std::move(units)) {}

void Base_UTF16String::AppendUTF8(const char* text, std::size_t length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // Enough for the whole text, since no sequence yields more units than it has bytes: four bytes
    // give two units, one bad byte gives one.
    myUnits.reserve(myUnits.size() + length);
    std::size_t i = 0;
    while (i < length) {
        char32_t codePoint = 0;
        const std::size_t used = DecodeSequence(bytes + i, length - i, codePoint);
        if (used == 0) {
            // Only one byte is consumed, so decoding resumes right behind it: E2 41 gives U+DCE2
            // and then a plain A.
            myUnits += EscapedByte(bytes[i]);
            ++i;
            continue;
        }
        if (codePoint >= 0x10000) {
            // U+1F600 leaves v = 0xF600, which splits into the units D83D and DE00.
            const char32_t v = codePoint - 0x10000;
            myUnits += static_cast<char16_t>(0xD800 + (v >> 10));
            myUnits += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            myUnits += static_cast<char16_t>(codePoint);
        }
        i += used;
    }
}

std::wstring Base_UTF16String::ToWString() const
{
    std::wstring out;
    out.reserve(myUnits.size());
    for (std::size_t i = 0; i < myUnits.size(); ++i) {
        const char16_t unit = myUnits[i];
        // Pairs are joined only where wchar_t can hold a full code point; with a 16-bit wchar_t
        // the units are copied one to one. Lone surrogates, escape units included, are passed on
        // as they are.
        if (sizeof(wchar_t) >= 4 && IsHighSurrogate(unit) && i + 1 < myUnits.size()
            && IsLowSurrogate(myUnits[i + 1])) {
            const char32_t cp = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(myUnits[i + 1]) - 0xDC00);
            out += static_cast<wchar_t>(cp);
            ++i;
        } else {
            out += static_cast<wchar_t>(unit);
        }
    }
    return out;
}

std::string Base_UTF16String::ToUTF8() const
{
    std::string out;
    out.reserve(myUnits.size());
    for (std::size_t i = 0; i < myUnits.size(); ++i) {
        const char16_t unit = myUnits[i];
        // The pair test must precede the escape test, because the low half of a real pair can lie
        // in the escape range: U+10080 is D800 DC80, and its second unit must not be written as
        // the byte 80.
        if (IsHighSurrogate(unit) && i + 1 < myUnits.size() && IsLowSurrogate(myUnits[i + 1])) {
            AppendCodePoint(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(myUnits[i + 1]) - 0xDC00), out);
            ++i;
        } else if (IsEscapedByte(unit)) {
            out += static_cast<char>(unit - theEscapeBase);
        } else {
            // Any other lone surrogate is written as its three-byte form so that nothing is lost.
            AppendCodePoint(unit, out);
        }
    }
    return out;
}

Base_UTF16String& Base_UTF16String::operator+=(const Base_UTF16String& other)
{
    myUnits += other.myUnits;
    return *this;
}

std::size_t Base_UTF16StringHash::operator()(const Base_UTF16String& text) const noexcept
{
    // FNV-1a over the code units.
    std::size_t hash = 1469598103934665603ull;
    for (char16_t unit : text.Units()) {
        hash ^= static_cast<std::size_t>(unit);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace quelt
