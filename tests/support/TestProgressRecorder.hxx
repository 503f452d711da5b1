#ifndef QUELTU3D_TESTS_TESTCANCELAT_HXX
#define QUELTU3D_TESTS_TESTCANCELAT_HXX

#include <Base_ProgressStatus.hxx>

namespace quelt {
namespace testing {

// Asks for cancellation once the status it observes reaches a value.
class CancelAt : public Base_ProgressStatus::Observer
{
public:
    explicit CancelAt(double value) : myValue(value) {}
    void ChangedValue(Base_ProgressStatus& status) override
    {
        if (status.Value() >= myValue) {
            status.Cancel();
        }
    }

private:
    double myValue;
};

} // namespace testing
} // namespace quelt

#endif
