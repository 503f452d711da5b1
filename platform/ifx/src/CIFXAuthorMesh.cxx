/*
 * Stores an author mesh as vertex arrays plus parallel per-face arrays that index into them.
 * Allocate sizes the arrays and records the limits in maximum, SetMeshDesc then chooses how much
 * of them is in use through current, and the indexed accessors work only below those current
 * counts. GenerateNormals and CopyFaces write the arrays directly and adjust the descriptions to
 * match. Allocate and GenerateNormals turn a failed allocation into a result code, while CopyFaces
 * lets std::bad_alloc reach its caller.
 */
#include "CIFXAuthorMesh.hxx"

#include "CIFXComponentFactories.hxx"

#include <cmath>
#include <new>

namespace {

// Resizes an array to `count` zeroed elements (its old content is dropped).
template <typename T>
void Reset(IFXArray<T>& array, std::uint32_t count)
{
    // The replacement is built before the swap, so a failed allocation leaves the array as it was.
    IFXArray<T> fresh(count);
    array.swap(fresh);
}

// True as soon as one count of d is above its counterpart in m; equal counts fit.
bool Exceeds(const IFXAuthorMeshDesc& d, const IFXAuthorMeshDesc& m)
{
    return d.faceCount > m.faceCount || d.positionCount > m.positionCount ||
           d.normalCount > m.normalCount || d.diffuseColorCount > m.diffuseColorCount ||
           d.specularColorCount > m.specularColorCount || d.textureCoordCount > m.textureCoordCount ||
           d.materialCount > m.materialCount || d.baseVertexCount > m.baseVertexCount;
}

// Unit normal from the cross product of the edges p0-p1 and p0-p2, so swapping two corners flips
// it. For (0,0,0), (1,0,0), (0,1,0) the edges are (1,0,0) and (0,1,0) and the result is (0,0,1).
IFXVector3 FaceNormal(const IFXVector3& p0, const IFXVector3& p1, const IFXVector3& p2)
{
    // Widening to double before subtracting keeps precision that float differences and products
    // would lose on very small or distant triangles.
    const double ux = double(p1.x) - p0.x, uy = double(p1.y) - p0.y, uz = double(p1.z) - p0.z;
    const double vx = double(p2.x) - p0.x, vy = double(p2.y) - p0.y, vz = double(p2.z) - p0.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // The negated comparison also catches a NaN length. A degenerate triangle, such as one with
    // two equal corners, has length 0 and gets the z axis instead of a division by zero.
    if (!(length > 0.0) || !std::isfinite(length)) {
        return IFXVector3(0.0f, 0.0f, 1.0f);
    }
    return IFXVector3(float(nx / length), float(ny / length), float(nz / length));
}

template <typename T>
void CopyPrefix(IFXArray<T>& target, const T* source, std::uint32_t count)
{
    // A null source gives an empty array even when count is above zero.
    if (source && count > 0) {
        target.assign(source, source + count);
    } else {
        target.clear();
    }
}

} // namespace

IFXResult CIFXAuthorMesh::QueryInterface(const IFXGUID& interfaceId, void** out)
{
    if (!out) {
        return IFX_E_INVALID_POINTER;
    }
    if (interfaceId == IID_IFXUnknown) {
        return Hand(static_cast<IFXUnknown*>(this), out);
    }
    if (interfaceId == IID_IFXAuthorCLODMesh) {
        return Hand(static_cast<IFXAuthorCLODMesh*>(this), out);
    }
    *out = nullptr;
    return IFX_E_UNSUPPORTED;
}

IFXResult CIFXAuthorMesh::Allocate(const IFXAuthorMeshDesc& desc)
{
    // Positions and materials are required; a description without faces is accepted.
    if (desc.positionCount == 0 || desc.materialCount == 0) {
        return IFX_E_INVALID_ARGUMENT;
    }
    try {
        const std::uint32_t faces = desc.faceCount;
        Reset(positions, desc.positionCount);
        Reset(normals, desc.normalCount);
        Reset(diffuseColors, desc.diffuseColorCount);
        Reset(specularColors, desc.specularColorCount);
        Reset(texCoords, desc.textureCoordCount);
        Reset(positionFaces, faces);
        // An attribute without vertices gets no face entries either, so setting a face for it
        // answers IFX_E_INVALID_RANGE.
        Reset(normalFaces, desc.normalCount ? faces : 0);
        Reset(diffuseFaces, desc.diffuseColorCount ? faces : 0);
        Reset(specularFaces, desc.specularColorCount ? faces : 0);
        Reset(texFaces, desc.textureCoordCount ? faces : 0);
        Reset(faceMaterials, faces);
    } catch (const std::bad_alloc&) {
        // Some arrays may already have their new size when a later one fails, so all of them are
        // emptied and both descriptions reset, leaving no description that promises more than the
        // arrays hold.
        Reset(positions, 0); Reset(normals, 0); Reset(diffuseColors, 0);
        Reset(specularColors, 0); Reset(texCoords, 0); Reset(positionFaces, 0);
        Reset(normalFaces, 0); Reset(diffuseFaces, 0); Reset(specularFaces, 0);
        Reset(texFaces, 0); Reset(faceMaterials, 0);
        maximum = current = IFXAuthorMeshDesc();
        return IFX_E_OUT_OF_MEMORY;
    }
    maximum = desc;
    current = IFXAuthorMeshDesc();
    return IFX_OK;
}

IFXResult CIFXAuthorMesh::SetMeshDesc(const IFXAuthorMeshDesc& desc)
{
    // Only the counts change, not the arrays: data above a lowered count stays stored and can be
    // reached again once the count is raised. With room for 100 faces, 60 or 100 are accepted and
    // 101 is refused.
    if (Exceeds(desc, maximum)) {
        return IFX_E_INVALID_RANGE;
    }
    current = desc;
    return IFX_OK;
}

template <typename T>
IFXResult CIFXAuthorMesh::Store(IFXArray<T>& array, std::uint32_t count, std::uint32_t index,
                                const T& value)
{
    // Both limits are needed. The count in use can be below the allocated size, and an array can
    // be shorter than the count: with 12 faces and no normals, index 0 passes the first test but
    // normalFaces is empty, so the second refuses it.
    if (index >= count || index >= array.size()) {
        return IFX_E_INVALID_RANGE;
    }
    array[index] = value;
    return IFX_OK;
}

template <typename T>
IFXResult CIFXAuthorMesh::Load(const IFXArray<T>& array, std::uint32_t count, std::uint32_t index,
                               T& value)
{
    // The same two limits as in Store; on failure value is left untouched.
    if (index >= count || index >= array.size()) {
        return IFX_E_INVALID_RANGE;
    }
    value = array[index];
    return IFX_OK;
}

// Each vertex accessor is bounded by the count of its own attribute, so the number of normals or
// colours may differ from the number of positions.
IFXResult CIFXAuthorMesh::SetPosition(std::uint32_t i, const IFXVector3& v) { return Store(positions, current.positionCount, i, v); }
IFXResult CIFXAuthorMesh::GetPosition(std::uint32_t i, IFXVector3& v) const { return Load(positions, current.positionCount, i, v); }
IFXResult CIFXAuthorMesh::SetNormal(std::uint32_t i, const IFXVector3& v) { return Store(normals, current.normalCount, i, v); }
IFXResult CIFXAuthorMesh::GetNormal(std::uint32_t i, IFXVector3& v) const { return Load(normals, current.normalCount, i, v); }
IFXResult CIFXAuthorMesh::SetDiffuseColor(std::uint32_t i, const IFXVector4& v) { return Store(diffuseColors, current.diffuseColorCount, i, v); }
IFXResult CIFXAuthorMesh::GetDiffuseColor(std::uint32_t i, IFXVector4& v) const { return Load(diffuseColors, current.diffuseColorCount, i, v); }
IFXResult CIFXAuthorMesh::SetSpecularColor(std::uint32_t i, const IFXVector4& v) { return Store(specularColors, current.specularColorCount, i, v); }
IFXResult CIFXAuthorMesh::GetSpecularColor(std::uint32_t i, IFXVector4& v) const { return Load(specularColors, current.specularColorCount, i, v); }
IFXResult CIFXAuthorMesh::SetTexCoord(std::uint32_t i, const IFXVector4& v) { return Store(texCoords, current.textureCoordCount, i, v); }
IFXResult CIFXAuthorMesh::GetTexCoord(std::uint32_t i, IFXVector4& v) const { return Load(texCoords, current.textureCoordCount, i, v); }

// The face accessors all share faceCount as their bound. Corner and material indices are stored as
// given, without comparing them with the vertex or material counts, so code that follows them has
// to test them first.
IFXResult CIFXAuthorMesh::SetPositionFace(std::uint32_t f, const IFXAuthorFace& v) { return Store(positionFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::GetPositionFace(std::uint32_t f, IFXAuthorFace& v) const { return Load(positionFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::SetNormalFace(std::uint32_t f, const IFXAuthorFace& v) { return Store(normalFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::GetNormalFace(std::uint32_t f, IFXAuthorFace& v) const { return Load(normalFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::SetDiffuseFace(std::uint32_t f, const IFXAuthorFace& v) { return Store(diffuseFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::GetDiffuseFace(std::uint32_t f, IFXAuthorFace& v) const { return Load(diffuseFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::SetSpecularFace(std::uint32_t f, const IFXAuthorFace& v) { return Store(specularFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::GetSpecularFace(std::uint32_t f, IFXAuthorFace& v) const { return Load(specularFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::SetTexFace(std::uint32_t f, const IFXAuthorFace& v) { return Store(texFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::GetTexFace(std::uint32_t f, IFXAuthorFace& v) const { return Load(texFaces, current.faceCount, f, v); }
IFXResult CIFXAuthorMesh::SetFaceMaterial(std::uint32_t f, std::uint32_t m) { return Store(faceMaterials, current.faceCount, f, m); }
IFXResult CIFXAuthorMesh::GetFaceMaterial(std::uint32_t f, std::uint32_t& m) const { return Load(faceMaterials, current.faceCount, f, m); }

// Gives each face in use one normal shared by its three corners, replacing the normals in that
// range. With 12 faces, normals 0 to 11 are written and face 5 gets the normal indices (5, 5, 5).
IFXResult CIFXAuthorMesh::GenerateNormals(std::uint32_t mode)
{
    if (mode != IFX_NORMALS_PER_FACE) {
        return IFX_E_UNSUPPORTED;
    }
    const std::uint32_t faces = current.faceCount;
    try {
        // Both arrays are grown before any element is written, so running out of memory leaves the
        // counts and the existing normals unchanged.
        if (normals.size() < faces) {
            normals.resize(faces);
        }
        // Sized for the maximum rather than the faces in use, so that a later SetMeshDesc raising
        // faceCount finds entries for the added faces.
        if (normalFaces.size() < maximum.faceCount) {
            normalFaces.resize(maximum.faceCount);
        }
    } catch (const std::bad_alloc&) {
        return IFX_E_OUT_OF_MEMORY;
    }
    const std::uint32_t positionCount = current.positionCount;
    for (std::uint32_t f = 0; f < faces; ++f) {
        const IFXAuthorFace& corners = positionFaces[f];
        // The corners were not checked when they were stored, so they are tested before positions
        // is read. A face with a corner out of range still gets a normal, which keeps normal f
        // matched to face f.
        if (corners.a < positionCount && corners.b < positionCount && corners.c < positionCount) {
            normals[f] = FaceNormal(positions[corners.a], positions[corners.b], positions[corners.c]);
        } else {
            normals[f] = IFXVector3(0.0f, 0.0f, 1.0f);
        }
        normalFaces[f] = IFXAuthorFace(f, f, f);
    }
    current.normalCount = faces;
    // The limit has to cover the new normals, or SetMeshDesc would refuse the mesh's own current
    // description. A mesh allocated with 12 faces and no normals goes from a limit of 0 to 12 when
    // all its faces are in use.
    if (maximum.normalCount < faces) {
        maximum.normalCount = faces;
    }
    return IFX_OK;
}

// Locks do not nest: a second Lock with no Unlock between answers IFX_E_ALREADY_LOCKED.
IFXResult CIFXAuthorMesh::Lock()
{
    if (locked) {
        return IFX_E_ALREADY_LOCKED;
    }
    locked = true;
    return IFX_OK;
}

IFXResult CIFXAuthorMesh::Unlock()
{
    if (!locked) {
        return IFX_E_NOT_LOCKED;
    }
    locked = false;
    return IFX_OK;
}

// A null keep takes the faces in order; otherwise keep needs an entry for each source face and
// keptFaces must be the number of true ones. With keep {true, false, true} and keptFaces 2, source
// faces 0 and 2 become faces 0 and 1.
void CIFXAuthorMesh::CopyFaces(const IFXAuthorCLODMesh& source, const IFXArray<bool>* keep,
                               std::uint32_t keptFaces)
{
    const IFXAuthorMeshDesc desc = source.GetMeshDesc();
    // Vertex arrays keep their length and order even if a dropped face leaves vertices unused, so
    // the corner indices of the kept faces need no renumbering.
    CopyPrefix(positions, source.GetPositionArray(), desc.positionCount);
    CopyPrefix(normals, source.GetNormalArray(), desc.normalCount);
    CopyPrefix(diffuseColors, source.GetDiffuseColorArray(), desc.diffuseColorCount);
    CopyPrefix(specularColors, source.GetSpecularColorArray(), desc.specularColorCount);
    CopyPrefix(texCoords, source.GetTexCoordArray(), desc.textureCoordCount);

    // A face array is carried while its vertex array is: an array that the source left null
    // (never allocated) reads as all zeros.
    struct FaceArray
    {
        IFXArray<IFXAuthorFace>& target;
        const IFXAuthorFace* source;
        bool present;
    };
    FaceArray faceArrays[] = {
        {positionFaces, source.GetPositionFaceArray(), true},
        {normalFaces, source.GetNormalFaceArray(), desc.normalCount > 0},
        {diffuseFaces, source.GetDiffuseFaceArray(), desc.diffuseColorCount > 0},
        {specularFaces, source.GetSpecularFaceArray(), desc.specularColorCount > 0},
        {texFaces, source.GetTexFaceArray(), desc.textureCoordCount > 0},
    };
    const std::uint32_t* materials = source.GetFaceMaterialArray();
    for (FaceArray& array : faceArrays) {
        Reset(array.target, array.present ? keptFaces : 0);
    }
    Reset(faceMaterials, keptFaces);

    std::uint32_t next = 0;
    // The test on next keeps the writes inside the target arrays, which hold keptFaces entries.
    for (std::uint32_t f = 0; f < desc.faceCount && next < keptFaces; ++f) {
        if (keep && !(*keep)[f]) {
            continue;
        }
        // Every array is written at the same next, so the entries of one face stay aligned after
        // earlier faces are dropped.
        for (FaceArray& array : faceArrays) {
            if (array.present && array.source) {
                array.target[next] = array.source[f];
            }
        }
        faceMaterials[next] = materials ? materials[f] : 0;
        ++next;
    }

    current = desc;
    current.faceCount = keptFaces;
    // The limits equal the counts, so SetMeshDesc can shrink the copy but not enlarge it.
    maximum = current;
}

IFXResult CIFXAuthorMesh_Factory(const IFXGUID& interfaceId, void** out)
{
    return IFXCreateInstance<CIFXAuthorMesh>(interfaceId, out);
}
