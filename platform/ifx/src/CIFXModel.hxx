/*
 * Declares the model node, which inherits its hierarchy links and matrices from the node base and
 * adds two plain values.
 */
#ifndef QUELTIFX_CIFXMODEL_HXX
#define QUELTIFX_CIFXMODEL_HXX

#include <IFXModel.hxx>
#include <IFXResourceClient.hxx>

#include "CIFXNodeBase.hxx"

// A model node: a node with a model resource entry and a visibility.
class CIFXModel final : public CIFXNodeBase, public virtual IFXModel, public virtual IFXResourceClient
{
public:
    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;

    IFXResult SetVisibility(std::uint32_t value) override;
    std::uint32_t GetVisibility() const override { return visibility; }
    IFXResult SetResourceIndex(std::uint32_t entryId) override;
    std::uint32_t GetResourceIndex() const override { return resourceIndex; }

private:
    // Stays within 0 to 3, the range SetVisibility accepts.
    std::uint32_t visibility = 1;
    // In a CIFXPalette, id 0 is the entry with the empty name.
    std::uint32_t resourceIndex = 0;
};

#endif
