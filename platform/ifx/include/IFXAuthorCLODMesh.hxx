#ifndef QUELTIFX_IFXAUTHORCLODMESH_HXX
#define QUELTIFX_IFXAUTHORCLODMESH_HXX

#include <IFXAuthorFace.hxx>
#include <IFXAuthorMeshDesc.hxx>
#include <IFXUnknown.hxx>
#include <IFXVector3.hxx>
#include <IFXVector4.hxx>

#include <cstdint>

// Normal generation modes.
constexpr std::uint32_t IFX_NORMALS_PER_FACE = 1; // one normal per face, shared by its corners

// An editable triangle mesh. Allocate sizes the arrays (their maximum counts), SetMeshDesc sets
// the current counts, which may not exceed them. Arrays start zeroed, so every face index not
// set is 0. Setters and getters check their index against the current count
// (IFX_E_INVALID_RANGE). Every face has a position face, and, while the corresponding count is
// above 0, a normal, diffuse, specular and texture coordinate face and a material.
class IFXAuthorCLODMesh : public virtual IFXUnknown
{
public:
    // Allocates storage for the counts of `desc` and makes them the maximum counts; the current
    // counts become 0. Nothing is allocated, and IFX_E_INVALID_ARGUMENT answered, unless both
    // positions and materials are above 0.
    virtual IFXResult Allocate(const IFXAuthorMeshDesc& desc) = 0;
    // Takes the counts as the current sizes (IFX_E_INVALID_RANGE when one exceeds its maximum).
    virtual IFXResult SetMeshDesc(const IFXAuthorMeshDesc& desc) = 0;
    virtual IFXAuthorMeshDesc GetMeshDesc() const = 0;
    virtual IFXAuthorMeshDesc GetMaxMeshDesc() const = 0;

    virtual IFXResult SetPosition(std::uint32_t index, const IFXVector3& position) = 0;
    virtual IFXResult GetPosition(std::uint32_t index, IFXVector3& position) const = 0;
    virtual IFXResult SetNormal(std::uint32_t index, const IFXVector3& normal) = 0;
    virtual IFXResult GetNormal(std::uint32_t index, IFXVector3& normal) const = 0;
    virtual IFXResult SetDiffuseColor(std::uint32_t index, const IFXVector4& color) = 0;
    virtual IFXResult GetDiffuseColor(std::uint32_t index, IFXVector4& color) const = 0;
    virtual IFXResult SetSpecularColor(std::uint32_t index, const IFXVector4& color) = 0;
    virtual IFXResult GetSpecularColor(std::uint32_t index, IFXVector4& color) const = 0;
    virtual IFXResult SetTexCoord(std::uint32_t index, const IFXVector4& coordinate) = 0;
    virtual IFXResult GetTexCoord(std::uint32_t index, IFXVector4& coordinate) const = 0;

    virtual IFXResult SetPositionFace(std::uint32_t face, const IFXAuthorFace& indices) = 0;
    virtual IFXResult GetPositionFace(std::uint32_t face, IFXAuthorFace& indices) const = 0;
    virtual IFXResult SetNormalFace(std::uint32_t face, const IFXAuthorFace& indices) = 0;
    virtual IFXResult GetNormalFace(std::uint32_t face, IFXAuthorFace& indices) const = 0;
    virtual IFXResult SetDiffuseFace(std::uint32_t face, const IFXAuthorFace& indices) = 0;
    virtual IFXResult GetDiffuseFace(std::uint32_t face, IFXAuthorFace& indices) const = 0;
    virtual IFXResult SetSpecularFace(std::uint32_t face, const IFXAuthorFace& indices) = 0;
    virtual IFXResult GetSpecularFace(std::uint32_t face, IFXAuthorFace& indices) const = 0;
    virtual IFXResult SetTexFace(std::uint32_t face, const IFXAuthorFace& indices) = 0;
    virtual IFXResult GetTexFace(std::uint32_t face, IFXAuthorFace& indices) const = 0;
    virtual IFXResult SetFaceMaterial(std::uint32_t face, std::uint32_t material) = 0;
    virtual IFXResult GetFaceMaterial(std::uint32_t face, std::uint32_t& material) const = 0;

    // Computes normals from the positions and position faces. IFX_NORMALS_PER_FACE makes one
    // unit normal per face (the normal count becomes the face count, normal face f is (f, f, f));
    // a degenerate face, or one naming a position beyond the count, gets (0, 0, 1). The normal
    // storage grows as needed. Other modes: IFX_E_UNSUPPORTED.
    virtual IFXResult GenerateNormals(std::uint32_t mode) = 0;

    // A reader's claim on the mesh: IFX_E_ALREADY_LOCKED when locked already, IFX_E_NOT_LOCKED
    // for an unlock without lock.
    virtual IFXResult Lock() = 0;
    virtual IFXResult Unlock() = 0;

    // The arrays themselves, each holding at least its current count of elements (null while a
    // count is 0). Valid until the next Allocate or GenerateNormals.
    virtual const IFXVector3* GetPositionArray() const = 0;
    virtual const IFXVector3* GetNormalArray() const = 0;
    virtual const IFXVector4* GetDiffuseColorArray() const = 0;
    virtual const IFXVector4* GetSpecularColorArray() const = 0;
    virtual const IFXVector4* GetTexCoordArray() const = 0;
    virtual const IFXAuthorFace* GetPositionFaceArray() const = 0;
    virtual const IFXAuthorFace* GetNormalFaceArray() const = 0;
    virtual const IFXAuthorFace* GetDiffuseFaceArray() const = 0;
    virtual const IFXAuthorFace* GetSpecularFaceArray() const = 0;
    virtual const IFXAuthorFace* GetTexFaceArray() const = 0;
    virtual const std::uint32_t* GetFaceMaterialArray() const = 0;
};

#endif
