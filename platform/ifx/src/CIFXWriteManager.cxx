#include "CIFXWriteManager.hxx"

#include <IFXCoreServices.hxx>
#include <IFXWriteBuffer.hxx>

#include "CIFXComponentFactories.hxx"

CIFXWriteManager::~CIFXWriteManager()
{
    if (services) {
        services->Release();
    }
}

IFXResult CIFXWriteManager::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXWriteManager) {
        return Hand(static_cast<IFXWriteManager*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXWriteManager::Initialize(IFXCoreServices* coreServices)
{
    if (!coreServices) {
        return IFX_E_INVALID_POINTER;
    }
    coreServices->AddRef();
    if (services) {
        services->Release();
    }
    services = coreServices;
    return IFX_OK;
}

IFXResult CIFXWriteManager::Write(IFXWriteBuffer* buffer, std::uint32_t /*optionsMask*/)
{
    if (!buffer) {
        return IFX_E_INVALID_POINTER;
    }
    if (!services) {
        return IFX_E_NOT_INITIALIZED;
    }
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXWriteManager_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXWriteManager>(interfaceId, out);
}
