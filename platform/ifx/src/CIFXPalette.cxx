/*
 * Gives names lasting ids and lets each id carry a counted object. An id is an index into entries,
 * and entries are not removed, so an id stays valid as long as the palette. The characters lie in
 * blocks that do not move, entries point into them, and nameSlots is a hash table that leads from
 * a name to its id. Add reserves room, stores the name, then indexes it; Find and Add share
 * Lookup.
 */
#include "CIFXPalette.hxx"

#include <algorithm>
#include <new>

CIFXPalette::CIFXPalette()
{
    // Entry 0 is the empty name, so the first Add answers 1. This also gives nameSlots its first
    // 16 slots, without which the mask in Lookup would be meaningless.
    entries.ReserveOneMore();
    entries.push_back(StoreName(L"", 0, IFXString::HashOf(L"", 0)));
    ReserveIndexForOneMore();
    IndexEntry(0);
}

CIFXPalette::~CIFXPalette()
{
    ReleaseObjects();
}

// Names and ids stay usable afterwards; a repeated call finds null objects and releases nothing.
void CIFXPalette::ReleaseObjects()
{
    // Each entry is emptied before its object goes, so that a destructor running inside
    // Release never sees a dangling entry.
    for (std::size_t id = 0; id < entries.size(); ++id) {
        Entry& entry = entries[id];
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

namespace {

// The slot a name's hash starts from. The hash of names that differ only in their last
// characters differs only in a few bits, so it is mixed first, or such names would crowd
// together in long runs of taken slots.
std::size_t FirstSlot(std::size_t hash, std::size_t mask)
{
    // The shifts bring high bits down to the low ones, which are what the mask keeps. The mask
    // must be a power of two less one: with 16 slots it is 15.
    std::uint64_t bits = hash;
    bits ^= bits >> 33;
    bits *= 0xFF51AFD7ED558CCDull;
    bits ^= bits >> 33;
    bits *= 0xC4CEB9FE1A85EC53ull;
    bits ^= bits >> 33;
    return static_cast<std::size_t>(bits) & mask;
}

} // namespace

namespace {

// The characters' lasting copy at the end of the last block, a new block when it has no room.
template <typename Unit>
const Unit* StoreIn(IFXArray<IFXArray<Unit>>& blocks, const wchar_t* name, std::size_t length)
{
    constexpr std::size_t BlockCharacters = 16384;
    // The extra character is the closing zero. With 16380 of 16384 characters used, a name of 4
    // needs 5 and starts a new block; a name of 20000 gets a block of 20001.
    if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < length + 1) {
        IFXReserveOneMore(blocks);
        IFXArray<Unit> block;
        block.reserve(std::max(BlockCharacters, length + 1));
        blocks.push_back(std::move(block));
    }
    IFXArray<Unit>& block = blocks.back();
    const std::size_t start = block.size();
    block.insert(block.end(), name, name + length); // within the room: the block does not move
    block.push_back(Unit(0));
    return block.data() + start;
}

// Reads length characters from stored, so the caller compares the lengths first.
template <typename Unit>
bool SameCharacters(const wchar_t* name, std::size_t length, const Unit* stored)
{
    return std::equal(name, name + length, stored, [](wchar_t a, Unit b) { return a == static_cast<wchar_t>(b); });
}

} // namespace

CIFXPalette::Entry CIFXPalette::StoreName(const wchar_t* name, std::size_t length, std::size_t hash)
{
    // One character from 0x100 up makes the whole name wide; otherwise it takes one byte per
    // character. The test against 0 matters where wchar_t is signed.
    const bool narrow = std::all_of(name, name + length, [](wchar_t c) { return c >= 0 && c < 0x100; });
    const void* stored = narrow ? static_cast<const void*>(StoreIn(narrowNames, name, length))
                                : static_cast<const void*>(StoreIn(wideNames, name, length));
    return Entry{stored, nullptr, static_cast<std::uint32_t>(length), narrow ? 1u : 0u,
                 static_cast<std::uint32_t>(hash)};
}

std::uint32_t CIFXPalette::Lookup(const wchar_t* name, std::size_t length, std::size_t hash) const
{
    const std::size_t mask = nameSlots.size() - 1;
    // The same low 32 bits that the entry keeps and IndexEntry starts from; the full hash could
    // lead to another first slot.
    const std::uint32_t tag = static_cast<std::uint32_t>(hash);
    // Steps to the next slot and wraps round: with mask 15, slot 0 follows slot 15.
    for (std::size_t slot = FirstSlot(tag, mask);; slot = (slot + 1) & mask) {
        const NameSlot& entrySlot = nameSlots[slot];
        if (entrySlot.id == NoEntry) {
            return NoEntry;
        }
        const Entry& entry = entries[entrySlot.id];
        if (entrySlot.hashTag == tag && entry.nameLength == length &&
            (entry.narrow ? SameCharacters(name, length, static_cast<const unsigned char*>(entry.name))
                          : SameCharacters(name, length, static_cast<const wchar_t*>(entry.name)))) {
            return entrySlot.id;
        }
    }
}

void CIFXPalette::ReserveIndexForOneMore()
{
    // At most half the slots are taken, so probes stay short and a free slot always ends them.
    const std::size_t needed = 2 * (entries.size() + 1);
    if (nameSlots.size() >= needed) {
        return;
    }
    // Doubling from 16 keeps the size a power of two. With 7 entries 16 slots are needed and
    // suffice; with 8 it is 18, so the table grows to 32.
    std::size_t capacity = nameSlots.empty() ? 16 : nameSlots.size();
    while (capacity < needed) {
        capacity *= 2;
    }
    nameSlots.assign(capacity, NameSlot{NoEntry, 0});
    // Slots depend on the mask, so all entries are placed anew, from their kept hashes without
    // reading the names.
    for (std::uint32_t id = 0; id < entries.size(); ++id) {
        IndexEntry(id);
    }
}

// Compares no names: the caller has made sure that the name is new and that a slot is free.
void CIFXPalette::IndexEntry(std::uint32_t id)
{
    const std::size_t mask = nameSlots.size() - 1;
    const std::uint32_t hash = entries[id].nameHash;
    std::size_t slot = FirstSlot(hash, mask);
    while (nameSlots[slot].id != NoEntry) {
        slot = (slot + 1) & mask;
    }
    nameSlots[slot] = NameSlot{id, hash};
}

IFXString CIFXPalette::SuffixedName(const IFXString& name, std::size_t& hash)
{
    // The last suffix tried is remembered for each name, so repeats do not count from 1 again.
    // With "Box" taken, the next ones become "Box_1" and "Box_2"; a suffixed name that is already
    // taken is skipped.
    std::uint32_t& suffix = nextSuffixByName[name];
    for (;;) {
        ++suffix;
        // "_" and the decimal digits of the suffix, written from the end.
        wchar_t digits[12];
        std::size_t start = sizeof(digits) / sizeof(digits[0]);
        // The suffix 10 is written as 0, then 1, then the underscore in front. Ten digits and the
        // underscore fit into the 12 places.
        for (std::uint32_t rest = suffix; rest != 0 || start == 12; rest /= 10) {
            digits[--start] = static_cast<wchar_t>(L'0' + rest % 10);
        }
        digits[--start] = L'_';
        IFXString candidate = name;
        candidate.Append(digits + start, 12 - start);
        hash = candidate.Hash();
        if (Lookup(candidate.Raw(), candidate.Length(), hash) == NoEntry) {
            return candidate;
        }
    }
}

IFXResult CIFXPalette::Add(const IFXString& name, std::uint32_t* entryId)
{
    if (!entryId) {
        return IFX_E_INVALID_POINTER;
    }
    // NoEntry marks a free slot, so it must not become an id.
    if (entries.size() >= NoEntry) {
        return IFX_E_INVALID_RANGE;
    }
    try {
        std::size_t hash = name.Hash();
        const wchar_t* text = name.Raw();
        std::size_t length = name.Length();
        IFXString suffixed;
        // A taken name is no error: the entry gets a suffixed name, which the caller can read with
        // GetName.
        if (Lookup(text, length, hash) != NoEntry) {
            suffixed = SuffixedName(name, hash);
            text = suffixed.Raw();
            length = suffixed.Length();
        }
        const std::uint32_t id = static_cast<std::uint32_t>(entries.size());
        // Room in both tables is made before either gets the new entry, so running out of memory
        // cannot leave an entry that is not indexed.
        entries.ReserveOneMore();
        ReserveIndexForOneMore();
        if (length >= (std::size_t(1) << 31)) {
            return IFX_E_INVALID_RANGE;
        }
        entries.push_back(StoreName(text, length, hash));
        IndexEntry(id);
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
    const std::uint32_t id = Lookup(name.Raw(), name.Length(), name.Hash());
    // The caller's entryId is left untouched when the name is unknown.
    if (id == NoEntry) {
        return IFX_E_INVALID_ARGUMENT;
    }
    *entryId = id;
    return IFX_OK;
}

IFXResult CIFXPalette::GetName(std::uint32_t entryId, IFXString& name) const
{
    if (entryId >= entries.size()) {
        return IFX_E_INVALID_RANGE;
    }
    try {
        const Entry& entry = entries[entryId];
        if (entry.narrow) {
            name.AssignCharacters(static_cast<const unsigned char*>(entry.name), entry.nameLength);
        } else {
            name.AssignCharacters(static_cast<const wchar_t*>(entry.name), entry.nameLength);
        }
        return IFX_OK;
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
}

std::uint32_t CIFXPalette::GetCount() const
{
    // Counts the empty name too, so a new palette answers 1.
    return static_cast<std::uint32_t>(entries.size());
}

IFXResult CIFXPalette::SetEntryObject(std::uint32_t entryId, IFXUnknown* object)
{
    if (entryId >= entries.size()) {
        return IFX_E_INVALID_RANGE;
    }
    // Taken before the previous object is released, which may be the same one. A null object
    // clears the entry.
    if (object) {
        object->AddRef();
    }
    IFXUnknown* previous = entries[entryId].object;
    entries[entryId].object = object;
    // Released last, when the entry already holds its new object, in case a destructor looks at
    // the palette.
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
    // Tells an existing entry without an object apart from an id out of range.
    if (!object) {
        return IFX_E_NO_OBJECT;
    }
    return object->QueryInterface(interfaceId, out);
}
