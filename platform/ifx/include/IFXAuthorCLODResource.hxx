#ifndef QUELTIFX_IFXAUTHORCLODRESOURCE_HXX
#define QUELTIFX_IFXAUTHORCLODRESOURCE_HXX

#include <IFXUnknown.hxx>

#include <cstdint>

class IFXAuthorCLODMesh;

// Parameters of a compiled mesh that its declaration carries.
struct IFXCLODResourceParams
{
    std::uint32_t positionQuality = 1000;
    std::uint32_t normalQuality = 1000;
    std::uint32_t texCoordQuality = 1000;
    float normalCrease = 0.9f;
    float normalUpdate = 0.5f;
    float normalTolerance = 0.985f;
};

// A compiled CLOD mesh resource: the mesh it writes (its base mesh is the whole mesh) and the
// parameters of its declaration.
class IFXAuthorCLODResource : public virtual IFXUnknown
{
public:
    // A counted reference to the mesh; IFX_E_NO_OBJECT when the resource holds none.
    virtual IFXResult GetAuthorMesh(IFXAuthorCLODMesh** mesh) = 0;
    virtual IFXResult SetAuthorMesh(IFXAuthorCLODMesh* mesh) = 0;
    virtual IFXCLODResourceParams GetParams() const = 0;
    virtual IFXResult SetParams(const IFXCLODResourceParams& params) = 0;
};

#endif
