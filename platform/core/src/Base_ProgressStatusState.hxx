#ifndef QUELTCORE_BASE_PROGRESSSTATUSSTATE_HXX
#define QUELTCORE_BASE_PROGRESSSTATUSSTATE_HXX

#include <Base_ProgressStatus.hxx>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <memory>
#include <vector>

namespace quelt {

// The state that all copies of one Base_ProgressStatus share.
class Base_ProgressStatus::State : public std::enable_shared_from_this<Base_ProgressStatus::State>
{
public:
    std::atomic<double> value{0.0};
    std::atomic<bool> canceled{false};
    std::vector<Base_ProgressStatus::Observer*> observers;
    Base_ProgressScope* innermostOpen = nullptr;
    double notifiedValue = -1.0; // the value observers were last told of; none yet
    // Observers hear of a value only once it has moved by a visible step from the last one they were
    // told, or when it reaches either end: an operation that reports every one of millions of items
    // then calls them about a thousand times. The value itself is always current.
    static constexpr double NotificationStep = 0.1; // of the range 0 to 100

    void SetValue(double newValue)
    {
        const double clamped = std::clamp(newValue, 0.0, 100.0);
        if (clamped == value.load(std::memory_order_relaxed)) {
            return;
        }
        value.store(clamped, std::memory_order_relaxed);
        if (observers.empty()) {
            return;
        }
        const bool atAnEnd = clamped == 0.0 || clamped == 100.0;
        if (!atAnEnd && std::abs(clamped - notifiedValue) < NotificationStep) {
            return;
        }
        notifiedValue = clamped;
        Base_ProgressStatus handle = Handle();
        // Indexing, not iterators: an observer may unregister itself while it is told.
        for (std::size_t i = 0; i < observers.size(); ++i) {
            observers[i]->ChangedValue(handle);
        }
    }

    void NotifyCompleted()
    {
        if (observers.empty()) {
            return;
        }
        Base_ProgressStatus handle = Handle();
        for (std::size_t i = 0; i < observers.size(); ++i) {
            observers[i]->Completed(handle);
        }
    }

    // A status handle over this state, for observers.
    Base_ProgressStatus Handle() { return Base_ProgressStatus(shared_from_this()); }
};

} // namespace quelt

#endif
