// u3dcopy: imports a U3D file and exports what was imported as a new U3D file, through the public classes.
//
//   u3dcopy [--length-scale S] [--progress] [--] IN.u3d OUT.u3d
//
// Exit codes: 0 when both files were handled, 1 when the library raised an exception, 2 when an operation
// answered false, 3 for a wrong command line (an empty file name, or the same file as input and output,
// included).

#include "ToolCommandLine.hxx"
#include "ToolFileFraming.hxx"
#include "ToolProgressBar.hxx"
#include "ToolSignals.hxx"

#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>
#include <U3D_Writer.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <Standard_Failure.hxx>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <sys/stat.h>

using namespace quelt;
using namespace quelt::examples;

namespace {

const char* const theUsage = "[--length-scale S] [--progress] [--] IN.u3d OUT.u3d";

const char* const theHelp =
    "Imports the U3D file IN and writes what was imported as the U3D file OUT.\n"
    "\n"
    "  --length-scale S  multiply coordinates by S, a finite positive number (also --length-scale=S)\n"
    "  --progress        show a progress bar on stderr even when stderr is not a terminal\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "  --                end of options: what follows are the file names\n"
    "\n"
    "Exit codes: 0 copied; 1 the library raised an exception; 2 reading, transferring or writing\n"
    "answered false; 3 wrong command line, or IN and OUT are the same file.\n";

int Fail(const std::string& what)
{
    std::fprintf(stderr, "u3dcopy: %s\n", what.c_str());
    return ToolExit_OperationFailed;
}

// Writing the input over itself would replace it with a lossy copy; links and other names of the
// same file are caught by comparing the files the names lead to.
bool AreSameFile(const char* first, const char* second)
{
    struct stat a, b;
    return stat(first, &a) == 0 && stat(second, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int Read(const char* inputPath, const ToolCommandLine& line, ModelData_Model& model)
{
    ToolProgressBar bar("reading", line.progress);
    U3D_Reader reader;
    if (line.lengthScale) {
        reader.Parameters().SetLengthScale(*line.lengthScale);
    }
    bar.Attach(reader.ProgressStatus());
    ToolProgressPhases phases(reader.ProgressStatus(), reader.Impl()->GetPhaseScale());
    if (!reader.ReadFile(Base_UTF16String(inputPath))) {
        bar.Finish();
        return Fail(std::string("reading ") + inputPath + " failed: " + ToolFileFraming::WhyNotRead(inputPath));
    }
    phases.StartSecondPhase();
    if (!reader.Transfer(model)) {
        bar.Finish();
        return Fail("transferring the import failed");
    }
    return ToolExit_Success;
}

int Write(const char* outputPath, const ToolCommandLine& line, const ModelData_Model& model)
{
    ToolProgressBar bar("writing", line.progress);
    U3D_Writer writer;
    bar.Attach(writer.ProgressStatus());
    // The conversion moves the bar up to the transfer's share, the writing of the file through the rest.
    ToolProgressPhases phases(writer.ProgressStatus(), writer.Impl()->GetTransferPhaseScale());
    if (!writer.Transfer(model, ModelData_SceneGraphElementFilter())) {
        bar.Finish();
        const Base_UTF16String refusal = writer.TransferRefusal();
        return Fail("transferring the export failed" + (refusal.IsEmpty() ? "" : ": " + refusal.ToUTF8()));
    }
    phases.StartSecondPhase();
    // The write reports only success; the system's reason is what the failed call left in errno.
    errno = 0;
    if (!writer.WriteFile(Base_UTF16String(outputPath))) {
        const int error = errno;
        bar.Finish();
        return Fail(std::string("writing ") + outputPath + " failed" + (error ? ": " + std::string(std::strerror(error)) : ""));
    }
    return ToolExit_Success;
}

int Copy(const char* inputPath, const char* outputPath, const ToolCommandLine& line)
{
    ModelData_Model model;
    const int read = Read(inputPath, line, model);
    return read != ToolExit_Success ? read : Write(outputPath, line, model);
}

// The library raises its own errors, Open CASCADE's and the standard library's; whatever it is, the
// user gets its text and exit code 1 rather than an abort.
int CopyReportingExceptions(const char* inputPath, const char* outputPath, const ToolCommandLine& line)
{
    const char* text = "unknown exception";
    std::string message;
    try {
        return Copy(inputPath, outputPath, line);
    } catch (const BaseError_UnexpectedFormat& e) {
        message = ToolFileFraming::ExplainUnexpectedFormat(e.what(), inputPath);
    } catch (const Standard_Failure& e) {
        message = e.GetMessageString();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = text;
    }
    std::fprintf(stderr, "u3dcopy: %s\n", message.empty() ? text : message.c_str());
    return ToolExit_LibraryException;
}

} // namespace

int main(int argc, char** argv)
{
    ToolSignals::IgnoreFileSizeLimit();
    const ToolCommandLine line = ToolCommandLine::Parse(argc, argv, 2);
    if (const std::optional<int> answered = line.Answer("u3dcopy", theUsage, theHelp)) {
        return *answered;
    }
    const char* inputPath = line.operands[0];
    const char* outputPath = line.operands[1];
    if (AreSameFile(inputPath, outputPath)) {
        std::fprintf(stderr, "u3dcopy: %s and %s are the same file\n", inputPath, outputPath);
        return ToolExit_UsageError;
    }
    return CopyReportingExceptions(inputPath, outputPath, line);
}
