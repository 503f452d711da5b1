/*
 * Maps the steps of nested operations onto one status value from 0 to 100. Each scope owns a span
 * of that value and a range of its own positions; moving within the range moves the value through
 * the span. A child takes its span from its parent's range and advances the parent when it ends.
 * The shared state links the open scopes, so one opened from the status alone nests under the
 * innermost.
 */
#include <Base_ProgressScope.hxx>

#include "Base_ProgressStatusState.hxx"

#include <algorithm>

namespace quelt {

Base_ProgressScope::Base_ProgressScope(Base_ProgressStatus& status, float weight)
    : myOwnedState(status.myState), myState(myOwnedState.get())
{
    OpenUnder(myState->innermostOpen, weight);
}

// Borrows the parent's state without owning it, so the parent must outlive this scope.
Base_ProgressScope::Base_ProgressScope(Base_ProgressScope& parent, float weight) : myState(parent.myState)
{
    OpenUnder(&parent, weight);
}

void Base_ProgressScope::OpenUnder(Base_ProgressScope* parent, float weight)
{
    myParent = parent;
    myOuterOpen = myState->innermostOpen;
    myState->innermostOpen = this;
    if (!parent) {
        // The top scope of an operation spans the whole status.
        mySpanBegin = 0.0;
        mySpanEnd = 100.0;
        UpdateScale();
        myState->SetValue(0.0);
        return;
    }
    const float begin = parent->myPosition;
    // A negative weight takes all that is left of the parent's range. With a parent at position 1
    // of 0 to 4 spanning 0 to 100, weight 2 ends at 3 and gives this scope 25 to 75.
    myEndInParent = weight < 0.0f ? parent->myTo : std::min(begin + weight, parent->myTo);
    mySpanBegin = parent->ToStatusValue(begin);
    mySpanEnd = parent->ToStatusValue(myEndInParent);
    UpdateScale();
}

Base_ProgressScope::~Base_ProgressScope()
{
    myPosition = myTo;
    // Reported directly, because an empty range maps its positions to the start of the span.
    myState->SetValue(mySpanEnd);
    if (myParent) {
        // The maximum keeps a parent that has already moved past this scope's end from going back.
        myParent->MoveTo(std::max(myParent->myPosition, myEndInParent));
    }
    if (myState->innermostOpen == this) {
        myState->innermostOpen = myOuterOpen;
    }
    if (!myParent) {
        myState->NotifyCompleted();
    }
}

void Base_ProgressScope::SetRange(float from, float to)
{
    myFrom = from;
    // Keeps myFrom <= myTo, which std::clamp in MoveTo requires; a reversed range becomes an empty
    // one.
    myTo = std::max(from, to);
    myPosition = from;
    UpdateScale();
}

void Base_ProgressScope::Increment()
{
    MoveTo(myPosition + 1.0f);
}

bool Base_ProgressScope::WasCanceled() const noexcept
{
    return myState->canceled.load(std::memory_order_relaxed);
}

void Base_ProgressScope::MoveTo(float position)
{
    myPosition = std::clamp(position, myFrom, myTo);
    myState->SetValue(ToStatusValue(myPosition));
}

void Base_ProgressScope::UpdateScale() noexcept
{
    // The scale is worked out again on next use, so this must follow each change of the span or
    // range.
    myScaleKnown = false;
}

double Base_ProgressScope::ToStatusValue(float position) const noexcept
{
    if (!myScaleKnown) {
        // An empty range has nothing to report until the scope ends.
        myScale = myTo > myFrom ? (mySpanEnd - mySpanBegin) / (static_cast<double>(myTo) - myFrom) : 0.0;
        myScaleKnown = true;
    }
    return mySpanBegin + (static_cast<double>(position) - myFrom) * myScale;
}

} // namespace quelt
