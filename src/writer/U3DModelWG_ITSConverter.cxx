/*
 * Copies one triangle set into a newly created author mesh. Convert checks the counts, creates the
 * mesh, sizes it from a description and then fills it, since the Set calls write by index into
 * what the allocation provides. Whether the set's own normals are used is decided once, and that
 * answer steers both the described sizes and the filling.
 */
#include <U3DModelWG_ITSConverter.hxx>

#include <U3DBase_IFXRef.hxx>

#include <ModelData_IndexedTriangleSet.hxx>

#include <IFXAuthorCLODMesh.hxx>
#include <IFXComponentRegistry.hxx>
#include <IFXIdentifiers.hxx>

#include <cstdint>
#include <limits>

namespace quelt {
namespace internal {

namespace {

// Keeps the casts to 32 bits from wrapping: 4294967295 still fits, while 4294967296 would turn
// into 0 and describe an empty mesh.
bool FitsCount(std::size_t count)
{
    return count <= std::numeric_limits<std::uint32_t>::max();
}

// Normals are taken from the set only when every face has its three normal indices; otherwise the
// faces without them would point at normal 0.
bool HasNormalsForEveryFace(const ModelData_IndexedTriangleSet& triangleSet)
{
    return triangleSet.HasNormals() && triangleSet.NormalIndices().size() == triangleSet.CoordinateIndices().size();
}

// The casts here are unchecked, so the set must have passed FitsCount first. The two flags must
// match what Convert fills in later: normals that are generated count as 0 here.
IFXAuthorMeshDesc Describe(const ModelData_IndexedTriangleSet& triangleSet, bool withNormals, bool withColor)
{
    IFXAuthorMeshDesc description;
    description.faceCount = static_cast<std::uint32_t>(triangleSet.NumberOfFaces());
    description.positionCount = static_cast<std::uint32_t>(triangleSet.NumberOfVertices());
    description.normalCount = withNormals ? static_cast<std::uint32_t>(triangleSet.NumberOfNormals()) : 0;
    // A given colour takes the single diffuse slot, index 0, which Convert sets under the same
    // condition.
    description.diffuseColorCount = withColor ? 1 : 0;
    description.specularColorCount = 0;
    description.textureCoordCount = 0;
    // The one material has index 0, which Convert assigns to every face.
    description.materialCount = 1;
    description.baseVertexCount = 0;
    return description;
}

void SetPositions(IFXAuthorCLODMesh& mesh, const ModelData_IndexedTriangleSet& triangleSet)
{
    const Base_Vector<ModelData_Point>& points = triangleSet.Coordinates();
    // Point i becomes position i, so the set's coordinate indices can be used for the faces
    // unchanged.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ModelData_Point& point = points[i];
        mesh.SetPosition(static_cast<std::uint32_t>(i),
                         IFXVector3(static_cast<float>(point.X()), static_cast<float>(point.Y()),
                                    static_cast<float>(point.Z())));
    }
}

// Three consecutive indices make a face: face 2 reads elements 6, 7 and 8. The caller keeps face
// below indices.size() / 3.
IFXAuthorFace FaceAt(const Base_Vector<int>& indices, std::size_t face)
{
    // Indices of a triangle set are never negative.
    return IFXAuthorFace(static_cast<std::uint32_t>(indices[3 * face]), static_cast<std::uint32_t>(indices[3 * face + 1]),
                         static_cast<std::uint32_t>(indices[3 * face + 2]));
}

void SetPositionFaces(IFXAuthorCLODMesh& mesh, const ModelData_IndexedTriangleSet& triangleSet)
{
    const Base_Vector<int>& indices = triangleSet.CoordinateIndices();
    const std::size_t faces = indices.size() / 3;
    for (std::size_t f = 0; f < faces; ++f) {
        mesh.SetPositionFace(static_cast<std::uint32_t>(f), FaceAt(indices, f));
    }
}

void SetNormals(IFXAuthorCLODMesh& mesh, const ModelData_IndexedTriangleSet& triangleSet)
{
    const Base_Vector<ModelData_Vectorf>& normals = triangleSet.Normals();
    for (std::size_t i = 0; i < normals.size(); ++i) {
        const ModelData_Vectorf& normal = normals[i];
        mesh.SetNormal(static_cast<std::uint32_t>(i), IFXVector3(normal.X(), normal.Y(), normal.Z()));
    }
    // Normals have their own index list, so a corner's normal number may differ from its position
    // number. Convert comes here only when this list is as long as the coordinate list, which
    // gives each face its triple.
    const Base_Vector<int>& indices = triangleSet.NormalIndices();
    const std::size_t faces = indices.size() / 3;
    for (std::size_t f = 0; f < faces; ++f) {
        mesh.SetNormalFace(static_cast<std::uint32_t>(f), FaceAt(indices, f));
    }
}

} // namespace

U3DModelWG_AuthorMeshPtr U3DModelWG_ITSConverter::Convert(const ModelData_IndexedTriangleSet& triangleSet,
                                                          const std::shared_ptr<IFXVector4>& color)
{
    // Tested before anything is created, so a refusal has nothing to give back.
    if (!FitsCount(triangleSet.NumberOfVertices()) || !FitsCount(triangleSet.NumberOfFaces())
        || !FitsCount(triangleSet.NumberOfNormals())) {
        return {};
    }
    U3DBase_IFXRef<IFXAuthorCLODMesh> created;
    U3DModelWG_ThrowOnOutOfMemory(
        IFXComponentRegistry::CreateComponent(CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh, created.Out()));
    // Detach empties created as the shared pointer takes the reference over, so it is given back
    // once, also when a later step raises.
    U3DModelWG_AuthorMeshPtr mesh = U3DModelWG_AdoptAuthorMesh(created.Detach());
    if (!mesh) {
        return {};
    }

    const bool withNormals = HasNormalsForEveryFace(triangleSet);
    const IFXAuthorMeshDesc description = Describe(triangleSet, withNormals, color != nullptr);
    U3DModelWG_ThrowOnOutOfMemory(mesh->Allocate(description));
    mesh->SetMeshDesc(description);

    SetPositions(*mesh, triangleSet);
    SetPositionFaces(*mesh, triangleSet);
    if (withNormals) {
        SetNormals(*mesh, triangleSet);
    } else {
        // Comes after positions and faces are set, because a face's normal follows from its three
        // corners.
        U3DModelWG_ThrowOnOutOfMemory(mesh->GenerateNormals(IFX_NORMALS_PER_FACE));
    }
    if (color) {
        mesh->SetDiffuseColor(0, *color);
    }
    for (std::uint32_t f = 0; f < description.faceCount; ++f) {
        mesh->SetFaceMaterial(f, 0);
    }
    return mesh;
}

} // namespace internal
} // namespace quelt
