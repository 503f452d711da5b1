#ifndef QUELTU3D_EXAMPLES_TOOLPROGRESSBAR_HXX
#define QUELTU3D_EXAMPLES_TOOLPROGRESSBAR_HXX

#include <Base_ProgressStatus.hxx>

#include <cstdio>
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

} // namespace examples
} // namespace quelt

#endif
