/*
 * Mesh component in which entry f of each face array describes the same face, holding three
 * indices into the matching vertex array. Data is reached either through range-checked accessors
 * that answer a result code, or through raw array pointers for bulk reading. Two descriptions
 * govern it: the counts in use and the limits they may grow to.
 */
#ifndef QUELTIFX_CIFXAUTHORMESH_HXX
#define QUELTIFX_CIFXAUTHORMESH_HXX

#include <IFXAllocator.hxx>
#include <IFXAuthorCLODMesh.hxx>

#include "CIFXComponentBase.hxx"

class CIFXAuthorMesh final : public CIFXComponentBase, public virtual IFXAuthorCLODMesh
{
public:
    IFXResult QueryInterface(const IFXGUID& interfaceId, void** out) override;

    IFXResult Allocate(const IFXAuthorMeshDesc& desc) override;
    IFXResult SetMeshDesc(const IFXAuthorMeshDesc& desc) override;
    // These are the counts in use, which can be lower than the lengths of the arrays behind the
    // raw pointers.
    IFXAuthorMeshDesc GetMeshDesc() const override { return current; }
    IFXAuthorMeshDesc GetMaxMeshDesc() const override { return maximum; }

    IFXResult SetPosition(std::uint32_t index, const IFXVector3& value) override;
    IFXResult GetPosition(std::uint32_t index, IFXVector3& value) const override;
    IFXResult SetNormal(std::uint32_t index, const IFXVector3& value) override;
    IFXResult GetNormal(std::uint32_t index, IFXVector3& value) const override;
    IFXResult SetDiffuseColor(std::uint32_t index, const IFXVector4& value) override;
    IFXResult GetDiffuseColor(std::uint32_t index, IFXVector4& value) const override;
    IFXResult SetSpecularColor(std::uint32_t index, const IFXVector4& value) override;
    IFXResult GetSpecularColor(std::uint32_t index, IFXVector4& value) const override;
    IFXResult SetTexCoord(std::uint32_t index, const IFXVector4& value) override;
    IFXResult GetTexCoord(std::uint32_t index, IFXVector4& value) const override;

    IFXResult SetPositionFace(std::uint32_t face, const IFXAuthorFace& value) override;
    IFXResult GetPositionFace(std::uint32_t face, IFXAuthorFace& value) const override;
    IFXResult SetNormalFace(std::uint32_t face, const IFXAuthorFace& value) override;
    IFXResult GetNormalFace(std::uint32_t face, IFXAuthorFace& value) const override;
    IFXResult SetDiffuseFace(std::uint32_t face, const IFXAuthorFace& value) override;
    IFXResult GetDiffuseFace(std::uint32_t face, IFXAuthorFace& value) const override;
    IFXResult SetSpecularFace(std::uint32_t face, const IFXAuthorFace& value) override;
    IFXResult GetSpecularFace(std::uint32_t face, IFXAuthorFace& value) const override;
    IFXResult SetTexFace(std::uint32_t face, const IFXAuthorFace& value) override;
    IFXResult GetTexFace(std::uint32_t face, IFXAuthorFace& value) const override;
    IFXResult SetFaceMaterial(std::uint32_t face, std::uint32_t material) override;
    IFXResult GetFaceMaterial(std::uint32_t face, std::uint32_t& material) const override;

    IFXResult GenerateNormals(std::uint32_t mode) override;
    IFXResult Lock() override;
    IFXResult Unlock() override;

    // The pointers lead into the mesh's own storage and carry no reference. Allocate,
    // GenerateNormals and CopyFaces can replace that storage, so fetch them again after such a
    // call, and take the number of entries to read from GetMeshDesc.
    const IFXVector3* GetPositionArray() const override { return DataOf(positions); }
    const IFXVector3* GetNormalArray() const override { return DataOf(normals); }
    const IFXVector4* GetDiffuseColorArray() const override { return DataOf(diffuseColors); }
    const IFXVector4* GetSpecularColorArray() const override { return DataOf(specularColors); }
    const IFXVector4* GetTexCoordArray() const override { return DataOf(texCoords); }
    const IFXAuthorFace* GetPositionFaceArray() const override { return DataOf(positionFaces); }
    const IFXAuthorFace* GetNormalFaceArray() const override { return DataOf(normalFaces); }
    const IFXAuthorFace* GetDiffuseFaceArray() const override { return DataOf(diffuseFaces); }
    const IFXAuthorFace* GetSpecularFaceArray() const override { return DataOf(specularFaces); }
    const IFXAuthorFace* GetTexFaceArray() const override { return DataOf(texFaces); }
    const std::uint32_t* GetFaceMaterialArray() const override { return DataOf(faceMaterials); }

    // Fills this (new) mesh with the faces of `source` whose `keep` entry is true, every array
    // of vertex data copied whole. Raises std::bad_alloc.
    void CopyFaces(const IFXAuthorCLODMesh& source, const IFXArray<bool>* keep, std::uint32_t keptFaces);

private:
    // An empty array answers null, so a caller can tell from the pointer alone that there is no
    // data.
    template <typename T>
    static const T* DataOf(const IFXArray<T>& array) { return array.empty() ? nullptr : array.data(); }

    // Callers pass the current count of the attribute as count; the index must lie below both it
    // and the real array size.
    template <typename T>
    static IFXResult Store(IFXArray<T>& array, std::uint32_t count, std::uint32_t index, const T& value);
    template <typename T>
    static IFXResult Load(const IFXArray<T>& array, std::uint32_t count, std::uint32_t index, T& value);

    // Counts in use. SetMeshDesc refuses any that exceed maximum.
    IFXAuthorMeshDesc current;
    // Limits set by Allocate, raised by GenerateNormals when it needs more normals, and made equal
    // to current by CopyFaces.
    IFXAuthorMeshDesc maximum;
    // Lets Lock and Unlock refuse a call made out of turn.
    bool locked = false;

    // Vertex data. The arrays are independent in length and order, since a corner names its
    // position, normal, colours and texture coordinate by separate indices: it may use position 4
    // with normal 0.
    IFXArray<IFXVector3> positions;
    IFXArray<IFXVector3> normals;
    IFXArray<IFXVector4> diffuseColors;
    IFXArray<IFXVector4> specularColors;
    IFXArray<IFXVector4> texCoords;
    // Face data, parallel by face number. Allocate leaves the array of an attribute without
    // vertices empty, while positionFaces and faceMaterials always get an entry for each face.
    IFXArray<IFXAuthorFace> positionFaces;
    IFXArray<IFXAuthorFace> normalFaces;
    IFXArray<IFXAuthorFace> diffuseFaces;
    IFXArray<IFXAuthorFace> specularFaces;
    IFXArray<IFXAuthorFace> texFaces;
    // One material index per face, 0 until set.
    IFXArray<std::uint32_t> faceMaterials;
};

#endif
