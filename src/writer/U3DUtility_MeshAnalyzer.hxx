#ifndef QUELTU3D_U3DUTILITY_MESHANALYZER_HXX
#define QUELTU3D_U3DUTILITY_MESHANALYZER_HXX

#include <U3D_Export.hxx>

#include <ModelData_Color.hxx>

#include <cstdint>

class IFXAuthorCLODMesh;

namespace quelt {
namespace internal {

// Reads the sizes and the first diffuse colour of an author mesh, once, when constructed.
class QUELTU3D_EXPORT U3DUtility_MeshAnalyzer
{
public:
    // A mesh that someone else holds locked is still read, and left locked.
    explicit U3DUtility_MeshAnalyzer(IFXAuthorCLODMesh& mesh);

    std::uint32_t NumberOfPositions() const noexcept { return numberOfPositions; }
    std::uint32_t NumberOfFaces() const noexcept { return numberOfFaces; }
    std::uint32_t NumberOfNormals() const noexcept { return numberOfNormals; }
    bool HasDiffuseColor() const noexcept { return hasDiffuseColor; }
    // Red, green, blue, alpha; opaque black when the mesh has none.
    const ModelData_Color& DiffuseColor() const noexcept { return diffuseColor; }

private:
    std::uint32_t numberOfPositions = 0;
    std::uint32_t numberOfFaces = 0;
    std::uint32_t numberOfNormals = 0;
    bool hasDiffuseColor = false;
    ModelData_Color diffuseColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace internal
} // namespace quelt

#endif
