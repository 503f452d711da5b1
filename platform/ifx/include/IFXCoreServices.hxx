#ifndef QUELTIFX_IFXCORESERVICES_HXX
#define QUELTIFX_IFXCORESERVICES_HXX

#include <IFXUnknown.hxx>

#include <cstdint>

// The root of a scene: the file header's profile and units, and the scene graph. Releasing the
// last reference to the core services tears the scene down (every palette is emptied), even if
// other references to the scene graph or its objects remain.
class IFXCoreServices : public virtual IFXUnknown
{
public:
    // Stores the profile (a bit set; bit 0x8 puts the units factor in the file header) and the
    // units value (length unit in metres), and builds the scene graph with its world node.
    // IFX_E_ALREADY_INITIALIZED on a second call.
    virtual IFXResult Initialize(std::uint32_t profile, double units) = 0;
    // The scene graph asked as `interfaceId`; IFX_E_NOT_INITIALIZED before Initialize.
    virtual IFXResult GetSceneGraph(const IFXGUID& interfaceId, void** out) = 0;
    virtual IFXResult GetProfile(std::uint32_t* profile) const = 0;
    virtual IFXResult GetUnits(double* units) const = 0;
};

#endif
