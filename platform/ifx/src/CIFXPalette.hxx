#ifndef QUELTIFX_CIFXPALETTE_HXX
#define QUELTIFX_CIFXPALETTE_HXX

#include <IFXAllocator.hxx>
#include <IFXPalette.hxx>

#include "CIFXComponentBase.hxx"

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
        IFXString name;
        IFXUnknown* object;
    };
    using NameIndex = std::unordered_map<IFXString, std::uint32_t, IFXStringHash,
                                         std::equal_to<IFXString>,
                                         IFXAllocator<std::pair<const IFXString, std::uint32_t>>>;

    IFXString UniqueName(const IFXString& name);

    IFXArray<Entry> entries;
    NameIndex idByName;
    NameIndex nextSuffixByName; // where the search for a free "Name_n" resumes
};

#endif
