/*
 * Leaves the choice of interface to the node base, but checks out first, because
 * QueryNodeInterface writes through it unchecked.
 */
#include "CIFXGroup.hxx"

#include "CIFXComponentFactories.hxx"

IFXResult CIFXGroup::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    return QueryNodeInterface(interfaceId, out);
}

IFXResult CIFXGroup_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXGroup>(interfaceId, out);
}
