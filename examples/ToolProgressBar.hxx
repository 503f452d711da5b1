#ifndef QUELTU3D_EXAMPLES_TOOLPROGRESSBAR_HXX
#define QUELTU3D_EXAMPLES_TOOLPROGRESSBAR_HXX

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>

#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

namespace quelt {
namespace examples {

// A one-line bar on stderr fed by the library's progress reports. It draws only when the user sees a
// terminal there (or asked for it), so that logs and pipes stay free of carriage returns.
class ToolProgressBar : public Base_ProgressStatus::Observer
{
public:
    ToolProgressBar(const char* label, bool forced) : myLabel(label), myEnabled(forced || isatty(STDERR_FILENO)) {}

    ~ToolProgressBar() override { Finish(); }

    ToolProgressBar(const ToolProgressBar&) = delete;
    ToolProgressBar& operator=(const ToolProgressBar&) = delete;

    // Observes status until Detach or the bar's end.
    void Attach(Base_ProgressStatus& status)
    {
        if (myEnabled) {
            myStatus = status;
            myStatus.Register(*this);
            myAttached = true;
        }
    }

    void ChangedValue(Base_ProgressStatus& status) override { Draw(status.Value()); }

    void Completed(Base_ProgressStatus&) override { Draw(100.0); }

    // Ends the line the bar drew, so that what follows on stderr starts on a line of its own.
    void Finish()
    {
        if (myAttached) {
            myStatus.Unregister(*this);
            myAttached = false;
        }
        if (myDrawn) {
            std::fputc('\n', stderr);
            myDrawn = false;
        }
    }

private:
    void Draw(double value)
    {
        const int percent = value <= 0 ? 0 : value >= 100 ? 100 : static_cast<int>(value);
        if (myDrawn && percent == myPercent) {
            return; // redrawing the same figure only costs terminal output
        }
        constexpr int width = 40;
        const int filled = percent * width / 100;
        std::fprintf(stderr, "\r%s [%s%s] %3d%%", myLabel, std::string(filled, '#').c_str(),
                     std::string(width - filled, ' ').c_str(), percent);
        std::fflush(stderr);
        myPercent = percent;
        myDrawn = true;
    }

    const char* myLabel;
    bool myEnabled;
    bool myAttached = false;
    bool myDrawn = false;
    int myPercent = -1;
    Base_ProgressStatus myStatus;
};

// The two calls of one direction (ReadFile then Transfer, or Transfer then WriteFile) on one bar: the
// first call reports into the share of the status that the format's phase scale gives it, the second
// into the rest. The library's own scopes nest in the open one, so each call's progress stays within
// its share, and the second call moves the bar on from there rather than starting it again.
class ToolProgressPhases
{
public:
    ToolProgressPhases(Base_ProgressStatus& status, float firstPhasePercent)
    {
        myWhole.emplace(status);
        myPhase.emplace(*myWhole, firstPhasePercent);
    }

    void StartSecondPhase()
    {
        myPhase.reset();
        myPhase.emplace(*myWhole, -1.0f);
    }

    // Completes the status (the bar shows 100 %); the end of the phases' life does it too.
    void End()
    {
        myPhase.reset();
        myWhole.reset();
    }

private:
    std::optional<Base_ProgressScope> myWhole;
    std::optional<Base_ProgressScope> myPhase; // ends before myWhole
};

} // namespace examples
} // namespace quelt

#endif
