#ifndef QUELTU3D_TESTS_WRITER_EXPORTFIXTURE_HXX
#define QUELTU3D_TESTS_WRITER_EXPORTFIXTURE_HXX

// A writer whose last scene tests can look into, and progress observers for its status.

#include <writer_TestScenes.hxx>

#include <U3D_Writer.hxx>
#include <U3D_WriterImpl.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <memory>
#include <vector>

namespace writertest {

inline std::shared_ptr<quelt::internal::U3DBase_WModel> SceneOf(const quelt::U3D_Writer& writer)
{
    return static_cast<quelt::internal::U3D_WriterImpl*>(writer.Impl())->GetOutputModel();
}

inline quelt::ModelData_Model ModelWithRoots(std::vector<quelt::ModelData_SceneGraphElement> roots)
{
    quelt::ModelData_Model model("M");
    for (const auto& root : roots) {
        model.AddRoot(root);
    }
    return model;
}

// Records every value of the status and cancels it once the value reaches cancelAt.
class ProgressRecorder : public quelt::Base_ProgressStatus::Observer
{
public:
    explicit ProgressRecorder(double cancelAt = 1000.0) : myCancelAt(cancelAt) {}

    void ChangedValue(quelt::Base_ProgressStatus& status) override
    {
        values.push_back(status.Value());
        if (status.Value() >= myCancelAt) {
            status.Cancel();
        }
    }

    std::vector<double> values;

private:
    double myCancelAt;
};

} // namespace writertest

#endif
