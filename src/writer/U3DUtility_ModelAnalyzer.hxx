#ifndef QUELTU3D_U3DUTILITY_MODELANALYZER_HXX
#define QUELTU3D_U3DUTILITY_MODELANALYZER_HXX

#include <U3D_Export.hxx>

#include <U3DModelWG_Conversion.hxx>

#include <cstdint>

namespace quelt {
namespace internal {

class U3DBase_WModel;

// Reads counts of a scene's world node and, on request, the author mesh of the first compiled mesh
// resource, once, when constructed.
class QUELTU3D_EXPORT U3DUtility_ModelAnalyzer
{
public:
    U3DUtility_ModelAnalyzer(U3DBase_WModel& model, bool readAuthorMesh);

    std::uint32_t NumberOfChildren() const noexcept { return numberOfChildren; }
    std::uint32_t NumberOfInstances() const noexcept { return numberOfInstances; }
    std::uint32_t NumberOfParents() const noexcept { return numberOfParents; }
    std::uint32_t NumberOfFlaggedChildren() const noexcept { return numberOfFlaggedChildren; }
    // Empty unless asked for and present.
    const U3DModelWG_AuthorMeshPtr& AuthorMesh() const noexcept { return authorMesh; }

private:
    void ReadFirstAuthorMesh(U3DBase_WModel& model);

    std::uint32_t numberOfChildren = 0;
    std::uint32_t numberOfInstances = 0;
    std::uint32_t numberOfParents = 0;
    std::uint32_t numberOfFlaggedChildren = 0;
    U3DModelWG_AuthorMeshPtr authorMesh;
};

} // namespace internal
} // namespace quelt

#endif
