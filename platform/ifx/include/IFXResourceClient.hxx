#ifndef QUELTIFX_IFXRESOURCECLIENT_HXX
#define QUELTIFX_IFXRESOURCECLIENT_HXX

#include <IFXUnknown.hxx>

#include <cstdint>

// An object that draws on an entry of a resource palette (for a model node: the model resource
// palette). The entry is named by its id; 0, the palette's own entry, means no resource.
class IFXResourceClient : public virtual IFXUnknown
{
public:
    virtual IFXResult SetResourceIndex(std::uint32_t entryId) = 0;
    virtual std::uint32_t GetResourceIndex() const = 0;
};

#endif
