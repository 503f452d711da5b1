#ifndef QUELTU3D_TESTS_TESTPROGRESSRECORDER_HXX
#define QUELTU3D_TESTS_TESTPROGRESSRECORDER_HXX

#include <Base_ProgressStatus.hxx>

#include <vector>

namespace quelt {
namespace testing {

// Records every value of the status it observes and how often it completed, and asks for
// cancellation once the value reaches cancelAt.
class TestProgressRecorder : public Base_ProgressStatus::Observer
{
public:
    explicit TestProgressRecorder(double cancelAt = 1000.0) : myCancelAt(cancelAt) {}

    void ChangedValue(Base_ProgressStatus& status) override
    {
        values.push_back(status.Value());
        if (status.Value() >= myCancelAt) {
            status.Cancel();
        }
    }
    void Completed(Base_ProgressStatus&) override { ++completions; }

    std::vector<double> values;
    int completions = 0;

private:
    double myCancelAt;
};

} // namespace testing
} // namespace quelt

#endif
