#ifndef QUELTIFX_IFXPALETTE_HXX
#define QUELTIFX_IFXPALETTE_HXX

#include <IFXString.hxx>
#include <IFXUnknown.hxx>

#include <cstdint>

// A list of named entries, each of which may hold one object (a counted reference). Entry 0 is
// the palette's own and exists from the start (in the node palette it holds the world node);
// added entries get ids from 1 on. Names are unique within a palette: adding a name that is
// already present gives a new entry under a name made unique by a suffix ("Name_1", "Name_2",
// ...), so that no object is lost.
class IFXPalette : public virtual IFXUnknown
{
public:
    // Adds an entry without object and answers its id.
    virtual IFXResult Add(const IFXString& name, std::uint32_t* entryId) = 0;
    // Id of the entry of that exact name, or IFX_E_INVALID_ARGUMENT when there is none.
    virtual IFXResult Find(const IFXString& name, std::uint32_t* entryId) const = 0;
    virtual IFXResult GetName(std::uint32_t entryId, IFXString& name) const = 0;
    // Number of entries, entry 0 included.
    virtual std::uint32_t GetCount() const = 0;

    // The entry holds a counted reference to `object` from then on (null empties it); the object
    // it held before is released.
    virtual IFXResult SetEntryObject(std::uint32_t entryId, IFXUnknown* object) = 0;
    // A counted reference to the entry's object: IFX_E_INVALID_RANGE for an id beyond the
    // palette, IFX_E_NO_OBJECT for an entry without object.
    virtual IFXResult GetEntryObject(std::uint32_t entryId, IFXUnknown** object) = 0;
    // The same, asked as interface `interfaceId` (IFX_E_UNSUPPORTED when the object lacks it).
    virtual IFXResult GetEntryObjectAs(std::uint32_t entryId, const IFXGUID& interfaceId, void** out) = 0;
};

#endif
