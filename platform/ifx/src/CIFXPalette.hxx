#ifndef QUELTIFX_CIFXPALETTE_HXX
#define QUELTIFX_CIFXPALETTE_HXX

#include <IFXAllocator.hxx>
#include <IFXPalette.hxx>

#include "CIFXComponentBase.hxx"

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
    struct Entry
    {
        const wchar_t* name; // in `nameBlocks`
        std::size_t nameLength;
        IFXUnknown* object;
        std::size_t nameHash;
    };
    using SuffixIndex = std::unordered_map<IFXString, std::uint32_t, IFXStringHash,
                                           std::equal_to<IFXString>,
                                           IFXAllocator<std::pair<const IFXString, std::uint32_t>>>;

    static constexpr std::uint32_t NoEntry = UINT32_MAX;

    // The first free "Name_n" for a name that is taken; `hash` receives its hash.
    IFXString SuffixedName(const IFXString& name, std::size_t& hash);
    // The id of the entry of that name, or NoEntry.
    std::uint32_t Lookup(const wchar_t* name, std::size_t length, std::size_t hash) const;
    // A lasting copy of the name in `nameBlocks`.
    const wchar_t* StoreName(const wchar_t* name, std::size_t length);
    // Makes room in the name index for one more entry (the index grows by doubling).
    void ReserveIndexForOneMore();
    void IndexEntry(std::uint32_t id);

    IFXArray<Entry> entries;
    // The entries' names side by side, in blocks that are filled and never moved: no entry has
    // a heap block of its own.
    IFXArray<IFXArray<wchar_t>> nameBlocks;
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
