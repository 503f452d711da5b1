/*
 * Declares the component that holds the scene graph, created by Initialize and released by the
 * destructor, with the profile and units given for it.
 */
#ifndef QUELTIFX_CIFXCORESERVICES_HXX
#define QUELTIFX_CIFXCORESERVICES_HXX

#include <IFXCoreServices.hxx>

#include "CIFXComponentBase.hxx"

class CIFXSceneGraph;

class CIFXCoreServices final : public CIFXComponentBase, public virtual IFXCoreServices
{
public:
    ~CIFXCoreServices() override;

    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;
    IFXResult Initialize(std::uint32_t profile, double units) override;
    IFXResult GetSceneGraph(const IFXGUID& interfaceId, void** out) override;
    IFXResult GetProfile(std::uint32_t* profile) const override;
    IFXResult GetUnits(double* units) const override;

private:
    // A counted reference, null until Initialize has succeeded.
    CIFXSceneGraph* sceneGraph = nullptr;
    std::uint32_t fileProfile = 0;
    // GetUnits writes this 1.0 even while it still answers IFX_E_NOT_INITIALIZED.
    double unitsValue = 1.0;
};

#endif
