#ifndef QUELTCORE_BASE_PROGRESSSTATUS_HXX
#define QUELTCORE_BASE_PROGRESSSTATUS_HXX

#include <memory>
#include <utility>

namespace quelt {

class Base_ProgressScope;

// Progress of one operation, from 0 to 100, and a cancellation request.
// A status is a handle: copies and assignments share one state, so whoever holds a copy reports into
// the same value and sees the same cancellation. A default status is observed by nobody and not cancelled.
class Base_ProgressStatus
{
public:
    // Sees the value change and may ask for cancellation through the status it is given.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void ChangedValue(Base_ProgressStatus& status) = 0;
        virtual void Completed(Base_ProgressStatus&) {}
    };

    Base_ProgressStatus();
    Base_ProgressStatus(const Base_ProgressStatus&) = default;
    Base_ProgressStatus(Base_ProgressStatus&&) noexcept = default;
    Base_ProgressStatus& operator=(const Base_ProgressStatus&) = default;
    Base_ProgressStatus& operator=(Base_ProgressStatus&&) noexcept = default;
    ~Base_ProgressStatus();

    // The observer is not owned; it must stay alive until it is unregistered or the status is gone.
    void Register(Observer& observer);
    void Unregister(Observer& observer);

    // Current value in [0, 100].
    double Value() const noexcept;

    // Cancellation may be asked for from any thread; the operation polls WasCanceled.
    void Cancel() noexcept;
    bool WasCanceled() const noexcept;

    // True when both handles share one state.
    bool IsSameAs(const Base_ProgressStatus& other) const noexcept { return myState == other.myState; }

    class State;

private:
    friend class Base_ProgressScope;
    explicit Base_ProgressStatus(std::shared_ptr<State> state) : myState(std::move(state)) {}

    std::shared_ptr<State> myState;
};

} // namespace quelt

#endif
