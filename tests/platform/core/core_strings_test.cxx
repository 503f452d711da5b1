/*
 * Pins down how Base_UTF16String turns bytes into UTF-16 units and back without loss, and that two
 * error classes keep the texts they are given. A byte that is not part of valid UTF-8 is held as a
 * unit of its own, 0xDC00 plus the byte, and ToUTF8 turns that unit back into the byte.
 */
#include <Base_UTF16String.hxx>
#include <Base_UTF16StringHash.hxx>
#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <gtest/gtest.h>

using namespace quelt;

TEST(Base_UTF16String, DecodesUtf8AndKeepsInvalidBytesAsLoneLowSurrogates)
{
    // Stray bytes are 0x80 or above, so the escapes lie between 0xDC80 and 0xDCFF.
    constexpr auto escaped = [](unsigned byte) { return static_cast<char16_t>(0xDC00 + byte); };
    struct Case { std::string in; std::u16string units; };
    // The last row guards the round trip: if ED B2 80 were decoded to U+DC80, ToUTF8 would write
    // the single byte 0x80 and the text would change.
    const Case cases[] = {
        {"", u""},
        {"Box01", u"Box01"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a\xFF" "b", std::u16string{u'a', escaped(0xFF), u'b'}},
        {"caf\xE9", std::u16string{u'c', u'a', u'f', escaped(0xE9)}},               // Latin-1
        {"\xC3", std::u16string{escaped(0xC3)}},                                     // cut sequence
        {"\xC0\xAF", std::u16string{escaped(0xC0), escaped(0xAF)}},                  // overlong form
        {"\xED\xA0\x80", std::u16string{escaped(0xED), escaped(0xA0), escaped(0x80)}}, // encoded surrogate
        {"\xED\xB2\x80", std::u16string{escaped(0xED), escaped(0xB2), escaped(0x80)}}, // encoded U+DC80 itself
    };
    for (const Case& c : cases) {
        Base_UTF16String s(c.in);
        EXPECT_EQ(std::u16string(s.Data(), s.Length()), c.units) << c.in;
        EXPECT_EQ(s.ToUTF8(), c.in) << "every byte comes back as it was";
    }
}

TEST(Base_UTF16String, AnyByteStringRoundTripsThroughUtf8)
{
    std::string everyByte;
    // Starting at 1 keeps zero bytes out. Byte 1 is paired with 255, 128 with itself and 255 with
    // 1.
    for (int byte = 1; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
        everyByte += static_cast<char>(255 - byte + 1); // pairs that form and break sequences
    }
    EXPECT_EQ(Base_UTF16String(everyByte).ToUTF8(), everyByte);
}

TEST(Base_UTF16String, LoneSurrogatesInNamesEncode)
{
    // A name made from UTF-16 units: the escaped bytes go back to their byte, other lone surrogates keep
    // their three-byte form, and a pair is one code point.
    const Base_UTF16String name(std::u16string{u'n', char16_t(0xDCE9), char16_t(0xD800), u'x', char16_t(0xDFFF),
                                               char16_t(0xD83D), char16_t(0xDE00)}.c_str());
    // 0xDCE9 is an escape and gives E9; 0xD800 and 0xDFFF lie outside the escape range and give ED
    // A0 80 and ED BF BF.
    EXPECT_EQ(name.ToUTF8(), "n\xE9\xED\xA0\x80x\xED\xBF\xBF\xF0\x9F\x98\x80");
}

TEST(Base_UTF16String, RoundTripsThroughUtf8AndWide)
{
    const Base_UTF16String s("caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(s.ToUTF8(), "caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(s.ToWString(), L"caf\u00E9 \U0001F600");
    EXPECT_EQ(Base_UTF16String("ab") + Base_UTF16String("cd"), Base_UTF16String("abcd"));
    EXPECT_TRUE(Base_UTF16String().IsEmpty());
    // The cast picks the narrow overload, as the class is also built from char16_t pointers.
    EXPECT_TRUE(Base_UTF16String(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_EQ(Base_UTF16StringHash()(Base_UTF16String("x")), Base_UTF16StringHash()(Base_UTF16String("x")));
}

TEST(Base_Exception, ErrorsKeepTheirTexts)
{
    try {
        throw BaseError_UnexpectedFormat("U3D");
    } catch (const Base_Exception& e) {
        EXPECT_EQ(static_cast<const BaseError_UnexpectedFormat&>(e).Format(), Base_UTF16String("U3D"));
        EXPECT_NE(std::string(e.what()).find("U3D"), std::string::npos);
    }
    const BaseError_UnsupportedVersion v("U3D 3rd edition", "U3D 1st edition");
    EXPECT_EQ(v.FoundVersion(), Base_UTF16String("U3D 3rd edition"));
    EXPECT_EQ(v.SupportedVersion(), Base_UTF16String("U3D 1st edition"));
}
