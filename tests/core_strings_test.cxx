/*
 * Checks how UTF-16 strings are built, converted back, joined and hashed, and that the error
 * classes keep the texts they are given.
 */
#include <Base_UTF16String.hxx>
#include <Base_UTF16StringHash.hxx>
#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <gtest/gtest.h>

using namespace quelt;

TEST(Base_UTF16String, DecodesUtf8AndKeepsInvalidBytes)
{
    struct Case { std::string in; std::u16string units; };
    // Lengths are compared in UTF-16 units: the two bytes C3 A9 become one unit, while the four
    // bytes of U+1F600 become a surrogate pair. The literal with FF is split before the b, which
    // would otherwise be read as another hex digit.
    const Case cases[] = {
        {"", u""},
        {"Box01", u"Box01"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a\xFF" "b", std::u16string{u'a', char16_t(0xFF), u'b'}},
        {"\xC3", std::u16string{char16_t(0xC3)}},
        {"\xC0\xAF", std::u16string{char16_t(0xC0), char16_t(0xAF)}},   // overlong form
        {"\xED\xA0\x80", std::u16string{char16_t(0xED), char16_t(0xA0), char16_t(0x80)}}, // surrogate
    };
    for (const Case& c : cases) {
        Base_UTF16String s(c.in);
        EXPECT_EQ(std::u16string(s.Data(), s.Length()), c.units) << c.in;
    }
}

TEST(Base_UTF16String, RoundTripsThroughUtf8AndWide)
{
    const Base_UTF16String s("caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(s.ToUTF8(), "caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(s.ToWString(), L"caf\u00E9 \U0001F600");
    EXPECT_EQ(Base_UTF16String("ab") + Base_UTF16String("cd"), Base_UTF16String("abcd"));
    EXPECT_TRUE(Base_UTF16String().IsEmpty());
    // The cast selects the constructor from const char*, for which a null pointer means an empty
    // string.
    EXPECT_TRUE(Base_UTF16String(static_cast<const char*>(nullptr)).IsEmpty());
    // Equal strings must hash alike, or a hash map keyed by them would miss entries it holds.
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
    // Both arguments have the same type, so swapping them would still compile; the two checks pin
    // the order as found, then supported.
    const BaseError_UnsupportedVersion v("U3D 3rd edition", "U3D 1st edition");
    EXPECT_EQ(v.FoundVersion(), Base_UTF16String("U3D 3rd edition"));
    EXPECT_EQ(v.SupportedVersion(), Base_UTF16String("U3D 1st edition"));
}
