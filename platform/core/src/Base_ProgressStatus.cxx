/*
 * A handle over shared state: copies see the same value, cancel flag and observers. Value and
 * cancellation are atomics, while scopes write the value and call the observers through that
 * state.
 */
#include <Base_ProgressStatus.hxx>

#include "Base_ProgressStatusState.hxx"

#include <algorithm>

namespace quelt {

Base_ProgressStatus::Base_ProgressStatus() : myState(std::make_shared<State>()) {}

Base_ProgressStatus::~Base_ProgressStatus() = default;

void Base_ProgressStatus::Register(Observer& observer)
{
    auto& observers = myState->observers;
    // An observer registered twice is still told once.
    if (std::find(observers.begin(), observers.end(), &observer) == observers.end()) {
        // Only the address is kept, so an observer must unregister before it is destroyed.
        observers.push_back(&observer);
    }
}

void Base_ProgressStatus::Unregister(Observer& observer)
{
    auto& observers = myState->observers;
    observers.erase(std::remove(observers.begin(), observers.end(), &observer), observers.end());
}

double Base_ProgressStatus::Value() const noexcept
{
    return myState->value.load(std::memory_order_relaxed);
}

void Base_ProgressStatus::Cancel() noexcept
{
    // Only raises a flag; running work stops when it next asks WasCanceled.
    myState->canceled.store(true, std::memory_order_relaxed);
}

bool Base_ProgressStatus::WasCanceled() const noexcept
{
    return myState->canceled.load(std::memory_order_relaxed);
}

} // namespace quelt
