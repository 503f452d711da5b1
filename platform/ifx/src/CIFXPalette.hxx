#ifndef QUELTIFX_CIFXPALETTE_HXX
#define QUELTIFX_CIFXPALETTE_HXX

#include <IFXAllocator.hxx>
#include <IFXPalette.hxx>

#include "CIFXComponentBase.hxx"
#include "IFXBlockArray.hxx"

#include <cstdint>
#include <functional>
#include <unordered_map>

class CIFXPalette final : public CIFXComponentBase, public virtual IFXPalette
{
public:
    CIFXPalette();
    ~CIFXPalette() override;

    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;

    IFXResult Add(const IFXString& name, std::uint32_t* entryId) override;
    IFXResult Find(const IFXString& name, std::uint32_t* entryId) const override;
    IFXResult GetName(std::uint32_t entryId, IFXString& name) const override;
    std::uint32_t GetCount() const override;
    IFXResult SetEntryObject(std::uint32_t entryId, IFXUnknown* object) override;
    IFXResult GetEntryObject(std::uint32_t entryId, IFXUnknown** object) override;
    IFXResult GetEntryObjectAs(std::uint32_t entryId, const IFXGUID& interfaceId, void** out) override;

    // Releases every object the entries hold; the entries stay.
    void ReleaseObjects();

private:
    // Names of characters below U+0100 only, as most are, take one byte a character; others keep
    // their wide characters.
    struct Entry
    {
        const void* name; // in `narrowNames` or `wideNames`
        IFXUnknown* object;
        std::uint32_t nameLength : 31;
        std::uint32_t narrow : 1;
        std::uint32_t nameHash; // the low bits of the name's hash
    };
    using SuffixIndex = std::unordered_map<IFXString, std::uint32_t, IFXStringHash,
                                           std::equal_to<IFXString>,
                                           IFXAllocator<std::pair<const IFXString, std::uint32_t>>>;

    static constexpr std::uint32_t NoEntry = UINT32_MAX;

    // The first free "Name_n" for a name that is taken; `hash` receives its hash.
    IFXString SuffixedName(const IFXString& name, std::size_t& hash);
    // The id of the entry of that name, or NoEntry.
    std::uint32_t Lookup(const wchar_t* name, std::size_t length, std::size_t hash) const;
    // The entry of a lasting copy of the name, in `narrowNames` or `wideNames`.
    Entry StoreName(const wchar_t* name, std::size_t length, std::size_t hash);
    // Makes room in the name index for one more entry (the index grows by doubling).
    void ReserveIndexForOneMore();
    void IndexEntry(std::uint32_t id);

    IFXBlockArray<Entry> entries;
    // The entries' names side by side, in blocks that are filled and never moved: no entry has
    // a heap block of its own.
    IFXArray<IFXArray<unsigned char>> narrowNames;
    IFXArray<IFXArray<wchar_t>> wideNames;
    // Entry ids by name: open addressing over the entries' own names. A slot keeps the low bits
    // of its name's hash, so that a probe reads an entry only when those match.
    struct NameSlot
    {
        std::uint32_t id;      // NoEntry in a free slot
        std::uint32_t hashTag;
    };
    IFXArray<NameSlot> nameSlots;
    SuffixIndex nextSuffixByName; // where the search for a free "Name_n" resumes
};

#endif
