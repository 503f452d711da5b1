#ifndef QUELTU3D_EXAMPLES_TOOLCOMMANDLINE_HXX
#define QUELTU3D_EXAMPLES_TOOLCOMMANDLINE_HXX

// The command line that both tools share: --help, --version, --progress, --length-scale S (or
// --length-scale=S) and "--", which ends the options so that a file named like an option can still be
// given.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#ifndef QUELTU3D_VERSION
#define QUELTU3D_VERSION "unknown"
#endif

namespace quelt {
namespace examples {

// Exit codes of the tools.
enum ToolExitCode
{
    ToolExit_Success = 0,
    ToolExit_LibraryException = 1,
    ToolExit_OperationFailed = 2,
    ToolExit_UsageError = 3,
    ToolExit_OutputFailed = 4,
};

class ToolCommandLine
{
public:
    enum class Action { Run, Help, Version, UsageError };

    Action action = Action::Run;
    std::string problem; // why the command line was refused
    std::vector<const char*> operands;
    std::optional<double> lengthScale;
    bool progress = false;

    // A length scale multiplies coordinates: zero, negative, infinite or NaN values would collapse,
    // mirror or destroy them, so only a finite positive number is taken.
    static std::optional<double> ParseLengthScale(const char* text)
    {
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        if (end == text || *end != '\0' || !std::isfinite(value) || value <= 0.0) {
            return std::nullopt;
        }
        return value;
    }

    static ToolCommandLine Parse(int argc, char** argv, std::size_t expectedOperands)
    {
        ToolCommandLine line;
        bool optionsEnded = false;
        for (int i = 1; i < argc && line.action == Action::Run; ++i) {
            const char* argument = argv[i];
            if (optionsEnded || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
                line.operands.push_back(argument);
            } else if (std::strcmp(argument, "--") == 0) {
                optionsEnded = true;
            } else if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
                line.action = Action::Help;
            } else if (std::strcmp(argument, "--version") == 0) {
                line.action = Action::Version;
            } else if (std::strcmp(argument, "--progress") == 0) {
                line.progress = true;
            } else if (std::strcmp(argument, "--length-scale") == 0) {
                if (++i == argc) {
                    line.Refuse("--length-scale needs a value");
                } else {
                    line.TakeLengthScale(argv[i]);
                }
            } else if (std::strncmp(argument, theLengthScaleEquals, std::strlen(theLengthScaleEquals)) == 0) {
                line.TakeLengthScale(argument + std::strlen(theLengthScaleEquals));
            } else {
                line.Refuse(std::string("unknown option '") + argument + "'");
            }
        }
        if (line.action == Action::Run && line.operands.size() != expectedOperands) {
            line.Refuse(line.operands.size() < expectedOperands ? "missing file name" : "too many file names");
        }
        for (const char* operand : line.operands) {
            if (line.action == Action::Run && *operand == '\0') {
                line.Refuse("a file name is empty"); // no file has that name, nor can one be written under it
            }
        }
        return line;
    }

    // Prints what Help or Version or a refused command line asks for and gives the exit code;
    // nothing for Run.
    std::optional<int> Answer(const char* tool, const char* usage, const char* help) const
    {
        switch (action) {
        case Action::Run:
            return std::nullopt;
        case Action::Help:
            std::printf("usage: %s %s\n\n%s", tool, usage, help);
            return std::fflush(stdout) == 0 ? ToolExit_Success : ToolExit_OutputFailed;
        case Action::Version:
            std::printf("%s (QueltU3D) %s\n", tool, QUELTU3D_VERSION);
            return std::fflush(stdout) == 0 ? ToolExit_Success : ToolExit_OutputFailed;
        case Action::UsageError:
            break;
        }
        std::fprintf(stderr, "%s: %s\nusage: %s %s\nTry '%s --help' for more information.\n", tool, problem.c_str(),
                     tool, usage, tool);
        return ToolExit_UsageError;
    }

private:
    // "--length-scale=S", the same as "--length-scale S".
    static constexpr const char* theLengthScaleEquals = "--length-scale=";

    void TakeLengthScale(const char* text)
    {
        if (!(lengthScale = ParseLengthScale(text))) {
            Refuse(std::string("--length-scale needs a finite positive number, not '") + text + "'");
        }
    }

    void Refuse(std::string why)
    {
        action = Action::UsageError;
        problem = std::move(why);
    }
};

} // namespace examples
} // namespace quelt

#endif
