#include "CIFXPalette.hxx"

#include <new>

CIFXPalette::CIFXPalette()
{
    entries.push_back(Entry{IFXString(), nullptr});
    idByName.emplace(IFXString(), 0u);
}

CIFXPalette::~CIFXPalette()
{
    ReleaseObjects();
}

void CIFXPalette::ReleaseObjects()
{
    // Each entry is emptied before its object goes, so that a destructor running inside
    // Release never sees a dangling entry.
    for (Entry& entry : entries) {
        IFXUnknown* object = entry.object;
        entry.object = nullptr;
        if (object) {
            object->Release();
        }
    }
}

IFXResult CIFXPalette::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXPalette) {
        return Hand(static_cast<IFXPalette*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXString CIFXPalette::UniqueName(const IFXString& name)
{
    if (!idByName.count(name)) {
        return name;
    }
    std::uint32_t& suffix = nextSuffixByName[name];
    for (;;) {
        ++suffix;
        // "_" and the decimal digits of the suffix, written from the end.
        wchar_t digits[12];
        std::size_t start = sizeof(digits) / sizeof(digits[0]);
        for (std::uint32_t rest = suffix; rest != 0 || start == 12; rest /= 10) {
            digits[--start] = static_cast<wchar_t>(L'0' + rest % 10);
        }
        digits[--start] = L'_';
        IFXString candidate = name;
        candidate.Append(digits + start, 12 - start);
        if (!idByName.count(candidate)) {
            return candidate;
        }
    }
}

IFXResult CIFXPalette::Add(const IFXString& name, std::uint32_t* entryId)
{
    if (!entryId) {
        return IFX_E_INVALID_POINTER;
    }
    if (entries.size() >= UINT32_MAX) {
        return IFX_E_INVALID_RANGE;
    }
    try {
        IFXString unique = UniqueName(name);
        const std::uint32_t id = static_cast<std::uint32_t>(entries.size());
        IFXReserveOneMore(entries);
        idByName.emplace(unique, id);
        entries.push_back(Entry{std::move(unique), nullptr});
        *entryId = id;
        return IFX_OK;
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
}

IFXResult CIFXPalette::Find(const IFXString& name, std::uint32_t* entryId) const
{
    if (!entryId) {
        return IFX_E_INVALID_POINTER;
    }
    const auto found = idByName.find(name);
    if (found == idByName.end()) {
        return IFX_E_INVALID_ARGUMENT;
    }
    *entryId = found->second;
    return IFX_OK;
}

IFXResult CIFXPalette::GetName(std::uint32_t entryId, IFXString& name) const
{
    if (entryId >= entries.size()) {
        return IFX_E_INVALID_RANGE;
    }
    try {
        name = entries[entryId].name;
        return IFX_OK;
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
}

std::uint32_t CIFXPalette::GetCount() const
{
    return static_cast<std::uint32_t>(entries.size());
}

IFXResult CIFXPalette::SetEntryObject(std::uint32_t entryId, IFXUnknown* object)
{
    if (entryId >= entries.size()) {
        return IFX_E_INVALID_RANGE;
    }
    if (object) {
        object->AddRef();
    }
    IFXUnknown* previous = entries[entryId].object;
    entries[entryId].object = object;
    if (previous) {
        previous->Release();
    }
    return IFX_OK;
}

IFXResult CIFXPalette::GetEntryObject(std::uint32_t entryId, IFXUnknown** object)
{
    return GetEntryObjectAs(entryId, IID_IFXUnknown, reinterpret_cast<void**>(object));
}

IFXResult CIFXPalette::GetEntryObjectAs(std::uint32_t entryId, const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    *out = nullptr;
    if (entryId >= entries.size()) {
        return IFX_E_INVALID_RANGE;
    }
    IFXUnknown* object = entries[entryId].object;
    if (!object) {
        return IFX_E_NO_OBJECT;
    }
    return object->QueryInterface(interfaceId, out);
}
