/*
 * Tests the IFX layer: starting and stopping the component registry, creating components, counting
 * references, swapping the memory functions and converting strings. IFXLiveBlockCount ties the
 * first tests together, since a block or reference that is not given back shows as a difference
 * between the counts before and after. The registry and the memory functions are shared by the
 * whole process, so a test has to balance its Start calls with Stop and put the memory functions
 * back before it ends.
 */
#include <IFXComponentRegistry.hxx>
#include <IFXCoreServices.hxx>
#include <IFXIdentifiers.hxx>
#include <IFXMemory.hxx>
#include <IFXNode.hxx>
#include <IFXSceneGraph.hxx>
#include <IFXString.hxx>
#include <IFXWriteBuffer.hxx>
#include <IFXStdio.hxx>

#include <Base_UTF16String.hxx>

#include "TestScene.hxx"

#include <gtest/gtest.h>

#include <cstdlib>

using quelt::testing::Ref;

TEST(IFXComponentRegistry, StartsAndStopsWithACount)
{
    // Read before the first Start, so memory the registry takes for itself has to be gone again
    // after the last Stop.
    const std::size_t blocksBefore = IFXLiveBlockCount();
    ASSERT_EQ(IFXComponentRegistry::StartCount(), 0u);
    // A Stop too many is an error and does not take the count below zero: two starts further down
    // give exactly 2.
    EXPECT_EQ(IFXComponentRegistry::Stop(), IFX_E_NOT_INITIALIZED);

    Ref<IFXNode> node;
    EXPECT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, node.Out()),
              IFX_E_NOT_INITIALIZED);
    EXPECT_FALSE(node);

    EXPECT_EQ(IFXComponentRegistry::Start(), IFX_OK);
    EXPECT_EQ(IFXComponentRegistry::Start(), IFX_OK);
    EXPECT_EQ(IFXComponentRegistry::StartCount(), 2u);
    EXPECT_EQ(IFXComponentRegistry::Stop(), IFX_OK);
    // Still running for the second start.
    EXPECT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, node.Out()), IFX_OK);
    // The group has to go now. The Ref would otherwise keep it until the test returns, and its
    // memory would still be counted in the final comparison.
    node.Reset();
    EXPECT_EQ(IFXComponentRegistry::Stop(), IFX_OK);
    EXPECT_EQ(IFXComponentRegistry::StartCount(), 0u);
    EXPECT_EQ(IFXComponentRegistry::Stop(), IFX_E_NOT_INITIALIZED);
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

TEST(IFXComponentRegistry, CreatesEveryComponentAndRefusesUnknownOnes)
{
    const std::size_t blocksBefore = IFXLiveBlockCount();
    ASSERT_EQ(IFXComponentRegistry::Start(), IFX_OK);
    struct Case { IFXGUID classId; IFXGUID interfaceId; };
    // Two classes are listed twice because one object answers to both of the interfaces given.
    const Case cases[] = {
        {CID_CIFXCoreServices, IID_IFXCoreServices},
        {CID_CIFXGroup, IID_IFXNode},
        {CID_CIFXModel, IID_IFXModel},
        {CID_CIFXModel, IID_IFXResourceClient},
        {CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh},
        {CID_CIFXAuthorGeomCompiler, IID_IFXAuthorGeomCompiler},
        {CID_CIFXAuthorCLODResource, IID_IFXAuthorCLODResource},
        {CID_CIFXWriteManager, IID_IFXWriteManager},
        {CID_CIFXStdioWriteBufferX, IID_IFXWriteBuffer},
        {CID_CIFXStdioWriteBufferX, IID_IFXStdio},
    };
    for (const Case& c : cases) {
        Ref<IFXUnknown> object;
        ASSERT_EQ(IFXComponentRegistry::CreateComponent(c.classId, IID_IFXUnknown, object.Out()), IFX_OK);
        // Creation gives the object one reference and QueryInterface adds a second, so the Release
        // below returns 1. The Ref gives up that last one at the end of the pass.
        void* asked = nullptr;
        ASSERT_EQ(object->QueryInterface(c.interfaceId, &asked), IFX_OK);
        EXPECT_NE(asked, nullptr);
        // The reference handed out with the interface is the object's own: give it back
        // through IFXUnknown.
        EXPECT_EQ(object->Release(), 1u);
    }

    Ref<IFXUnknown> object;
    // An interface identifier names no component, so the lookup itself fails. In the next call the
    // class is known but has no such interface, which is reported with a different code.
    EXPECT_EQ(IFXComponentRegistry::CreateComponent(IID_IFXNode, IID_IFXUnknown, object.Out()),
              IFX_E_COMPONENT_NOT_FOUND);
    EXPECT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXModel, object.Out()),
              IFX_E_UNSUPPORTED);
    EXPECT_FALSE(object);
    EXPECT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXGroup, IID_IFXNode, nullptr),
              IFX_E_INVALID_POINTER);
    ASSERT_EQ(IFXComponentRegistry::Stop(), IFX_OK);
    // A refused interface leaves no object behind.
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

TEST(IFXUnknown, CountsReferencesAcrossInterfaces)
{
    const std::size_t blocksBefore = IFXLiveBlockCount();
    ASSERT_EQ(IFXComponentRegistry::Start(), IFX_OK);
    // Raw pointers leave each AddRef and Release to the test, so the returned counts can be
    // followed one by one.
    IFXNode* node = nullptr;
    ASSERT_EQ(IFXComponentRegistry::CreateComponent(CID_CIFXModel, IID_IFXNode,
                                                    reinterpret_cast<void**>(&node)), IFX_OK);
    IFXUnknown* unknown = nullptr;
    ASSERT_EQ(node->QueryInterface(IID_IFXUnknown, reinterpret_cast<void**>(&unknown)), IFX_OK);
    // One object, one identity: IFXUnknown from any interface is the same address.
    EXPECT_EQ(unknown, static_cast<IFXUnknown*>(node));
    // Creation and the query account for two references, so this makes three.
    EXPECT_EQ(node->AddRef(), 3u);
    EXPECT_EQ(node->Release(), 2u);
    // Starts out as something other than null, so the null found afterwards must have been written
    // by the failed query. That query takes no reference either, as the next Release returns 1.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(node->QueryInterface(IID_IFXPalette, &none), IFX_E_UNSUPPORTED);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(unknown->Release(), 1u);
    EXPECT_EQ(node->Release(), 0u);
    ASSERT_EQ(IFXComponentRegistry::Stop(), IFX_OK);
    EXPECT_EQ(IFXLiveBlockCount(), blocksBefore);
}

namespace {

std::size_t customAllocations = 0;
// Blocks from here are resized and freed by the functions that were installed before, so those
// have to accept memory from malloc.
void* CountingAllocate(std::size_t size) { ++customAllocations; return std::malloc(size); }

} // namespace

TEST(IFXMemory, SwapsFunctionsOnlyWhileNoBlockIsAlive)
{
    IFXAllocateFunction allocate = nullptr;
    IFXDeallocateFunction deallocate = nullptr;
    IFXReallocateFunction reallocate = nullptr;
    ASSERT_EQ(IFXGetMemoryFunctions(&allocate, &deallocate, &reallocate), IFX_OK);
    // Swapping is refused while a block is alive, so a block left over from an earlier test would
    // stop this one here.
    ASSERT_EQ(IFXLiveBlockCount(), 0u);

    ASSERT_EQ(IFXSetMemoryFunctions(&CountingAllocate, deallocate, reallocate), IFX_OK);
    void* block = IFXAllocate(0); // a zero-sized block is still a block
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(customAllocations, 1u);
    EXPECT_EQ(IFXLiveBlockCount(), 1u);
    // Blocks of the current heap are alive: a different heap would free them wrongly.
    EXPECT_EQ(IFXSetMemoryFunctions(allocate, deallocate, reallocate), IFX_E_ALREADY_INITIALIZED);
    // Growing a block may move it, but it still counts as one.
    block = IFXReallocate(block, 64);
    EXPECT_EQ(IFXLiveBlockCount(), 1u);
    IFXDeallocate(block);
    EXPECT_EQ(IFXLiveBlockCount(), 0u);
    // No block is alive any more, so the null allocate function is the only ground for refusal.
    EXPECT_EQ(IFXSetMemoryFunctions(nullptr, deallocate, reallocate), IFX_E_INVALID_ARGUMENT);
    // Puts back the functions read at the start; later tests would otherwise go on allocating
    // through CountingAllocate.
    EXPECT_EQ(IFXSetMemoryFunctions(allocate, deallocate, reallocate), IFX_OK);
}

TEST(IFXString, TakesUTF16UnitsAsTheCoreWidensThem)
{
    const std::u16string cases[] = {
        u"",
        u"Box01",
        u"\u00E9t\u6A21",
        u"a\U0001F600b",                   // a surrogate pair
        std::u16string(u"x\xD83D", 2),     // a high surrogate at the end
        std::u16string(u"\xD83Dy", 2),     // a high surrogate before a plain unit
        std::u16string(u"\xDE00z", 2),     // a low surrogate alone
    };
    for (const std::u16string& units : cases) {
        const quelt::Base_UTF16String name{quelt::Base_UTF16String::UnitString(units.begin(), units.end())};
        const IFXString s = IFXString::FromUTF16(units.data(), units.size());
        // The same units go through both conversions and the results are compared with each other,
        // so the two classes have to agree on lone surrogates too.
        EXPECT_EQ(std::wstring(s.Raw(), s.Length()), name.ToWString()) << units.size();
        EXPECT_EQ(s.Raw()[s.Length()], L'\0');
    }
}

TEST(IFXString, ConvertsBetweenWideAndUTF8)
{
    // The length counts bytes, not characters: the third row has 5 bytes for 3 characters, as each
    // accented letter takes two.
    struct Case { const char* utf8; std::size_t utf8Length; std::wstring wide; };
    const Case cases[] = {
        {"", 0, L""},
        {"Box01", 5, L"Box01"},
        {"\xC3\xA9t\xC3\xA9", 5, L"\u00E9t\u00E9"},
        {"\xE6\xA8\xA1\xE5\x9E\x8B", 6, L"\u6A21\u578B"},
        {"\xF0\x9F\x98\x80", 4, L"\U0001F600"},
    };
    for (const Case& c : cases) {
        const IFXString s = IFXString::FromUTF8(c.utf8, c.utf8Length);
        EXPECT_EQ(std::wstring(s.Raw(), s.Length()), c.wide) << c.utf8;
        EXPECT_EQ(s.UTF8Length(), c.utf8Length);
        // Receives the bytes without a terminating zero, since its whole range has to equal the
        // input.
        IFXArray<char> back;
        s.ToUTF8(back);
        EXPECT_EQ(std::string(back.begin(), back.end()), std::string(c.utf8, c.utf8Length));
        EXPECT_EQ(s.Raw()[s.Length()], L'\0');
    }
    // Bytes that are not UTF-8 become U+FFFD, one per byte.
    const IFXString bad = IFXString::FromUTF8("a\xFF\xC3", 3);
    EXPECT_EQ(std::wstring(bad.Raw(), bad.Length()), std::wstring(L"a\uFFFD\uFFFD"));
    // Reading up to the terminator and passing a length of 2 give equal strings.
    EXPECT_EQ(IFXString(L"ab"), IFXString(L"ab", 2));
    EXPECT_NE(IFXString(L"ab"), IFXString(L"abc"));
    EXPECT_TRUE(IFXString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
}
