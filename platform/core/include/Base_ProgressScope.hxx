#ifndef QUELTCORE_BASE_PROGRESSSCOPE_HXX
#define QUELTCORE_BASE_PROGRESSSCOPE_HXX

#include <Base_NoCopy.hxx>
#include <Base_ProgressStatus.hxx>

#include <memory>

namespace quelt {

// One stretch of an operation's progress.
//
// A scope covers a span of its status's 0..100. It has a range (0..100 until SetRange) and a position in it;
// a child scope of weight w takes the next w units of its parent's range and, when it ends, the parent's
// position has moved by w. A negative weight takes everything that is left of the parent's range; on a status
// with no open scope it takes the whole 0..100, which is how an operation opens its top scope (weight -1).
//
// A scope made on a status nests in the innermost scope still open on that status, so an operation called
// from inside another one reports within its caller's share. Destruction completes the scope, also when an
// exception passes. Scopes end in the reverse order of their making.
class Base_ProgressScope : public Base_NoCopy
{
public:
    explicit Base_ProgressScope(Base_ProgressStatus& status, float weight = -1.0f);
    Base_ProgressScope(Base_ProgressScope& parent, float weight = -1.0f);
    ~Base_ProgressScope();

    // Gives the scope its units: the position goes back to from, one unit is 1.0 of the range.
    void SetRange(float from, float to);

    // Advances by one unit (the same as a child scope of weight 1 that ends).
    void Increment();
    Base_ProgressScope& operator++()
    {
        Increment();
        return *this;
    }

    float RangeFrom() const noexcept { return myFrom; }
    float RangeTo() const noexcept { return myTo; }
    float Position() const noexcept { return myPosition; }

    bool WasCanceled() const noexcept;

private:
    void OpenUnder(Base_ProgressScope* parent, float weight);
    void MoveTo(float position);
    double ToStatusValue(float position) const noexcept;
    void UpdateScale() noexcept;

    // A scope made on a status keeps the state alive; a child relies on its parent, which outlives it.
    std::shared_ptr<Base_ProgressStatus::State> myOwnedState;
    Base_ProgressStatus::State* myState;
    Base_ProgressScope* myParent = nullptr;
    Base_ProgressScope* myOuterOpen = nullptr; // the innermost open scope on the status before this one
    float myEndInParent = 0.0f;
    float myFrom = 0.0f;
    float myTo = 100.0f;
    float myPosition = 0.0f;
    double mySpanBegin = 0.0;
    double mySpanEnd = 100.0;
    // Status value per unit of the range, worked out when first needed: most scopes (one per item of
    // a long operation) never move within their range, and a division per scope would be most of
    // their cost.
    mutable double myScale = 1.0;
    mutable bool myScaleKnown = false;
};

} // namespace quelt

#endif
