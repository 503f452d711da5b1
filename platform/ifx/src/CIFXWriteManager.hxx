/*
 * Encodes a scene's marked nodes and resources as U3D blocks, sizing them all before output
 * begins; Write fails until Initialize has supplied the services.
 */
#ifndef QUELTIFX_CIFXWRITEMANAGER_HXX
#define QUELTIFX_CIFXWRITEMANAGER_HXX

#include <IFXWriteManager.hxx>

#include "CIFXComponentBase.hxx"

class CIFXWriteManager final : public CIFXComponentBase, public virtual IFXWriteManager
{
public:
    ~CIFXWriteManager() override;

    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;
    IFXResult Initialize(IFXCoreServices* coreServices) override;
    void SetProgress(IFXWriteProgress* progress) override;
    // Bit (1u << palette id) of optionsMask selects the node or model resource palette.
    IFXResult Write(IFXWriteBuffer* buffer, std::uint32_t optionsMask) override;

private:
    // Counted: Initialize takes the new reference before releasing the old, so the same object may
    // be passed again.
    IFXCoreServices* services = nullptr;
    // Not counted, so it must outlive Write; may be null.
    IFXWriteProgress* progress = nullptr;
};

#endif
