/*
 * Adds visibility, a resource index and their two interfaces to what the node base answers.
 */
#include "CIFXModel.hxx"

#include "CIFXComponentFactories.hxx"

IFXResult CIFXModel::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXModel) {
        return Hand(static_cast<IFXModel*>(this), out);
    }
    if (interfaceId == IID_IFXResourceClient) {
        return Hand(static_cast<IFXResourceClient*>(this), out);
    }
    return QueryNodeInterface(interfaceId, out);
}

IFXResult CIFXModel::SetVisibility(std::uint32_t value)
{
    // Values 0 to 3 are accepted; 4 is refused and the old value stays.
    if (value > 3) {
        return IFX_E_INVALID_RANGE;
    }
    visibility = value;
    return IFX_OK;
}

IFXResult CIFXModel::SetResourceIndex(std::uint32_t entryId)
{
    // Stored as given: whether the id names an existing entry is not checked here.
    resourceIndex = entryId;
    return IFX_OK;
}

IFXResult CIFXModel_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXModel>(interfaceId, out);
}
