/*
 * Gives tests access to the scene held behind a U3D_Writer and builds input models from a list of
 * root elements.
 */
#ifndef QUELTU3D_TESTS_TESTEXPORTFIXTURE_HXX
#define QUELTU3D_TESTS_TESTEXPORTFIXTURE_HXX

// A writer whose last scene tests can look into.

#include <TestExportScenes.hxx>
#include <TestFiles.hxx>
#include <TestProgressRecorder.hxx>

#include <U3D_Writer.hxx>
#include <U3D_WriterImpl.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <memory>
#include <vector>

namespace quelt {
namespace testing {

// The cast is unchecked and relies on Impl() pointing to a U3D_WriterImpl. The returned pointer
// shares ownership of the scene.
inline std::shared_ptr<quelt::internal::U3DBase_WModel> SceneOf(const quelt::U3D_Writer& writer)
{
    return static_cast<quelt::internal::U3D_WriterImpl*>(writer.Impl())->GetOutputModel();
}

inline quelt::ModelData_Model ModelWithRoots(std::vector<quelt::ModelData_SceneGraphElement> roots)
{
    quelt::ModelData_Model model("M");
    // Roots are added in list order; an empty list gives a model without added roots.
    for (const auto& root : roots) {
        model.AddRoot(root);
    }
    return model;
}

} // namespace testing
} // namespace quelt

#endif
