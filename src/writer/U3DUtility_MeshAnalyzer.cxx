#include <U3DUtility_MeshAnalyzer.hxx>

#include <IFXAuthorCLODMesh.hxx>

namespace quelt {
namespace internal {

U3DUtility_MeshAnalyzer::U3DUtility_MeshAnalyzer(IFXAuthorCLODMesh& mesh)
{
    const bool locked = IFXSucceeded(mesh.Lock());
    const IFXAuthorMeshDesc description = mesh.GetMeshDesc();
    numberOfPositions = description.positionCount;
    numberOfFaces = description.faceCount;
    numberOfNormals = description.normalCount;

    IFXVector4 color;
    if (IFXSucceeded(mesh.GetDiffuseColor(0, color))) {
        diffuseColor.SetValue(0, color.x);
        diffuseColor.SetValue(1, color.y);
        diffuseColor.SetValue(2, color.z);
        diffuseColor.SetValue(3, color.w);
        hasDiffuseColor = true;
    }
    // Only our own lock is given back; someone else's stays in place.
    if (locked) {
        mesh.Unlock();
    }
}

} // namespace internal
} // namespace quelt
