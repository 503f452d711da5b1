// u3dinfo: imports a U3D file through the public classes and prints what it holds as one JSON object.
//
//   u3dinfo [--length-scale S] [--progress] [--] FILE
//
// Exit codes: 0 when the file was read and transferred, 1 when the library raised an exception (its text
// is in "error"), 2 when ReadFile or Transfer answered false (the reason is in "error"), 3 for a wrong
// command line, 4 when the output could not be written.

#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>

#include "ToolCommandLine.hxx"
#include "ToolFileFraming.hxx"
#include "ToolProgressBar.hxx"
#include "ToolSignals.hxx"

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_Exception.hxx>
#include <Base_Helper.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <Standard_Failure.hxx>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::examples;

namespace {

void AppendEscapedUnit(char16_t unit, std::string& out)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
    out += escaped;
}

// A JSON string of the text's code units. A lone surrogate (which is how the core keeps a byte that
// was not valid UTF-8) has no UTF-8 form, so it is written as its \u escape: the output stays valid
// UTF-8 that strict parsers accept, and the value still shows which byte it was.
std::string Quoted(const Base_UTF16String& text)
{
    const Base_UTF16String::UnitString& units = text.Units();
    std::string out = "\"";
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t runEnd) {
        if (runEnd > runStart) {
            out += Base_UTF16String(units.substr(runStart, runEnd - runStart)).ToUTF8();
        }
    };
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            ++i; // a valid pair stays in the run
            continue;
        }
        const char* named = unit == '"' ? "\\\"" : unit == '\\' ? "\\\\" : unit == '\b' ? "\\b" : unit == '\f' ? "\\f"
                            : unit == '\n' ? "\\n" : unit == '\r' ? "\\r" : unit == '\t' ? "\\t" : nullptr;
        if (!named && !high && !low && unit >= 0x20) {
            continue;
        }
        flushRun(i);
        if (named) {
            out += named;
        } else {
            AppendEscapedUnit(unit, out);
        }
        runStart = i + 1;
    }
    flushRun(units.size());
    return out + "\"";
}

// 8-bit text (a path from the command line, an error text) is taken as the core takes it.
std::string Quoted(const std::string& text)
{
    return Quoted(Base_UTF16String(text));
}

// JSON has no infinity or NaN: those print as null.
std::string Number(double value)
{
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string Number(std::size_t value)
{
    return std::to_string(value);
}

template <typename Container>
std::string Array(const Container& values)
{
    std::string out = "[";
    for (const auto& value : values) {
        out += (out.size() > 1 ? ", " : "") + Number(value);
    }
    return out + "]";
}

std::string Join(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i ? ", " : "") + items[i];
    }
    return out + "]";
}

std::string ColorArray(const ModelData_Color& color)
{
    return Array(std::array<double, 4>{color.Value(0), color.Value(1), color.Value(2), color.Value(3)});
}

// Writes the product structure as nested JSON while the model's walk goes through it, so a deep
// structure needs no deep recursion here either. An assembly is written in full where the walk first
// meets it, with its number as "id"; where the walk meets it again only a reference to that number is
// written and the walk does not go into it, so a structure shared along many paths is written once.
class TreeWriter : public ModelData_Model::ElementVisitor
{
public:
    std::string json;

    void VisitPart(const ModelData_Part& part) override
    {
        BeginValue();
        json += "{\"kind\": \"part\", \"name\": " + Quoted(part.Name()) + "}";
    }

    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        BeginValue();
        const auto [known, isNew] = myIds.emplace(assembly.Object(), myIds.size() + 1);
        json += "{\"kind\": \"assembly\", \"name\": " + Quoted(assembly.Name());
        if (!isNew) {
            json += ", \"ref\": " + Number(known->second) + "}";
            myFrames.push_back(Frame{FrameKind::Reference, false});
            return false;
        }
        json += ", \"id\": " + Number(known->second) + ", \"instances\": [";
        myFrames.push_back(Frame{FrameKind::Instances, false});
        return true;
    }

    void VisitLeave(const ModelData_Assembly&) override
    {
        const FrameKind kind = myFrames.back().kind;
        myFrames.pop_back();
        if (kind == FrameKind::Instances) {
            json += "]}";
        }
    }

    bool VisitEnter(const ModelData_Instance& instance) override
    {
        BeginValue();
        std::array<double, 9> rotation{};
        std::array<double, 3> translation{};
        const ModelData_Transformation transformation = instance.Transformation();
        transformation.RotationPart(rotation[0], rotation[1], rotation[2], rotation[3], rotation[4], rotation[5],
                                    rotation[6], rotation[7], rotation[8]);
        transformation.TranslationPart(translation[0], translation[1], translation[2]);
        json += "{\"name\": " + Quoted(instance.Name()) + ", \"rotation\": " + Array(rotation)
                + ", \"translation\": " + Array(translation) + ", \"node\": ";
        myFrames.push_back(Frame{FrameKind::Node, false});
        return true;
    }

    // A reference that the walk did not describe (null, or not an assembly or a part) is null.
    void VisitLeave(const ModelData_Instance&) override
    {
        if (!myFrames.back().filled) {
            json += "null";
        }
        myFrames.pop_back();
        json += "}";
    }

private:
    // An assembly's list of instances, an instance's one "node" value, or an assembly written as a
    // reference, which holds nothing.
    enum class FrameKind { Instances, Node, Reference };
    struct Frame
    {
        FrameKind kind;
        bool filled;
    };

    void BeginValue()
    {
        if (myFrames.empty()) {
            return;
        }
        Frame& frame = myFrames.back();
        if (frame.kind == FrameKind::Instances && frame.filled) {
            json += ", ";
        }
        frame.filled = true;
    }

    std::vector<Frame> myFrames;
    std::map<const void*, std::size_t> myIds;
};

std::string DescribeAppearance(const ModelData_Appearance& appearance)
{
    ModelData_MaterialObject material;
    if (appearance.Material(material)) {
        return "{\"ambient\": " + ColorArray(material.AmbientColor()) + ", \"diffuse\": "
               + ColorArray(material.DiffuseColor()) + ", \"specular\": " + ColorArray(material.SpecularColor())
               + ", \"emission\": " + ColorArray(material.EmissionColor()) + ", \"shininess\": "
               + Number(static_cast<double>(material.Shininess())) + "}";
    }
    ModelData_Color color;
    if (appearance.ToColor(color)) {
        return "{\"color\": " + ColorArray(color) + "}";
    }
    return "null";
}

// Geometry in the part's own coordinates; building it asks the part's providers for their meshes.
std::string DescribePart(const ModelData_Part& part)
{
    std::size_t sets = 0, triangles = 0, coordinates = 0, normals = 0;
    std::array<std::size_t, 2> colors{};
    std::array<double, 3> low, high, cornerSum{};
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
    for (const ModelData_PolyRepresentation& representation : part.Representations()) {
        for (const ModelData_PolyShape& shape : representation.Get()) {
            const ModelData_IndexedTriangleSet set = ModelData_IndexedTriangleSet::Cast(shape);
            if (set.IsNull()) {
                continue;
            }
            ++sets;
            triangles += set.NumberOfFaces();
            coordinates += set.NumberOfVertices();
            normals += set.NumberOfNormals();
            for (std::size_t k = 0; k < std::min<std::size_t>(2, set.NumberOfColorSets()); ++k) {
                colors[k] += set.NumberOfColors(k);
            }
            for (const ModelData_Point& p : set.Coordinates()) {
                const double xyz[3] = {p.X(), p.Y(), p.Z()};
                for (int k = 0; k < 3; ++k) {
                    low[k] = std::min(low[k], xyz[k]);
                    high[k] = std::max(high[k], xyz[k]);
                }
            }
            const Base_Vector<ModelData_Point>& points = set.Coordinates();
            for (const int index : set.CoordinateIndices()) {
                cornerSum[0] += points[index].X();
                cornerSum[1] += points[index].Y();
                cornerSum[2] += points[index].Z();
            }
        }
    }
    const std::string bbox = coordinates == 0 ? "null" : "[" + Array(low) + ", " + Array(high) + "]";
    return "{\"name\": " + Quoted(part.Name()) + ", \"triangle_sets\": " + Number(sets) + ", \"triangles\": "
           + Number(triangles) + ", \"coordinates\": " + Number(coordinates) + ", \"normals\": " + Number(normals)
           + ", \"colors\": " + Array(colors) + ", \"bbox\": " + bbox + ", \"corner_sum\": " + Array(cornerSum)
           + ", \"appearance\": " + DescribeAppearance(part.Appearance()) + "}";
}

// Every distinct part, in the order the walk first meets it.
class PartCollector : public ModelData_Model::ElementVisitor
{
public:
    std::vector<ModelData_Part> parts;

    void VisitPart(const ModelData_Part& part) override
    {
        if (mySeenParts.insert(part.Object()).second) {
            parts.push_back(part);
        }
    }

    using ModelData_Model::ElementVisitor::VisitEnter;

    // What is under an assembly met before was collected then.
    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        return mySeenAssemblies.insert(assembly.Object()).second;
    }

private:
    std::set<const void*> mySeenParts;
    std::set<const void*> mySeenAssemblies;
};

struct Report
{
    std::string file;
    bool read = false;
    bool transfer = false;
    std::optional<std::string> error;
    std::string units = "null";
    std::string tree = "null";
    std::vector<std::string> parts;

    std::string Json() const
    {
        return "{\"file\": " + Quoted(file) + ", \"read\": " + (read ? "true" : "false") + ", \"transfer\": "
               + (transfer ? "true" : "false") + ", \"error\": " + (error ? Quoted(*error) : "null")
               + ", \"units\": " + units + ", \"tree\": " + tree + ", \"parts\": " + Join(parts) + "}";
    }
};

void Describe(const ModelData_Model& model, Report& report)
{
    Base_LengthUnit length;
    Base_AngleUnit angle;
    if (Base_Helper::OriginalFileUnits(model, length, angle)) {
        report.units = "{\"length\": " + std::to_string(static_cast<int>(length)) + ", \"angle\": "
                       + std::to_string(static_cast<int>(angle)) + "}";
    }
    if (model.NumberOfRoots() != 0) {
        ModelData_Model firstRoot;
        firstRoot.AddRoot(model.Roots()[0]);
        TreeWriter writer;
        firstRoot.Accept(writer);
        if (!writer.json.empty()) {
            report.tree = writer.json;
        }
    }
    PartCollector collector;
    model.Accept(collector);
    for (const ModelData_Part& part : collector.parts) {
        report.parts.push_back(DescribePart(part));
    }
}

const char* const theUsage = "[--length-scale S] [--progress] [--] FILE";

const char* const theHelp =
    "Imports a U3D file and prints what it holds as one JSON object on standard output.\n"
    "\n"
    "  --length-scale S  multiply coordinates by S, a finite positive number (also --length-scale=S)\n"
    "  --progress        show a progress bar on stderr even when stderr is not a terminal\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "  --                end of options: what follows is the file name\n"
    "\n"
    "Exit codes: 0 read and transferred; 1 the library raised an exception (its text is in \"error\");\n"
    "2 reading or transferring answered false (the reason is in \"error\"); 3 wrong command line;\n"
    "4 the output could not be written.\n";

int Inspect(const char* file, const ToolCommandLine& line, Report& report)
{
    ToolProgressBar bar("reading", line.progress);
    try {
        U3D_Reader reader;
        if (line.lengthScale) {
            reader.Parameters().SetLengthScale(*line.lengthScale);
        }
        bar.Attach(reader.ProgressStatus());
        ToolProgressPhases phases(reader.ProgressStatus(), reader.Impl()->GetPhaseScale());
        ModelData_Model model;
        report.read = reader.ReadFile(Base_UTF16String(file));
        if (!report.read) {
            report.error = ToolFileFraming::WhyNotRead(file);
            return ToolExit_OperationFailed;
        }
        phases.StartSecondPhase();
        report.transfer = reader.Transfer(model);
        phases.End();
        bar.Finish();
        if (!report.transfer) {
            report.error = "the transfer into the model answered false";
            return ToolExit_OperationFailed;
        }
        Report described = report;
        Describe(model, described);
        report = described;
        return ToolExit_Success;
    } catch (const BaseError_UnexpectedFormat& e) {
        report.error = ToolFileFraming::ExplainUnexpectedFormat(e.what(), file);
    } catch (const Base_Exception& e) {
        report.error = e.what();
    } catch (const Standard_Failure& e) {
        report.error = e.GetMessageString();
    } catch (const std::exception& e) {
        report.error = e.what();
    } catch (...) {
        report.error = "unknown exception";
    }
    return ToolExit_LibraryException;
}

// The report goes out only as a whole; a full disk or a closed pipe is an error, not a silent success.
bool Print(const Report& report)
{
    const std::string json = report.Json() + "\n";
    const bool written = std::fwrite(json.data(), 1, json.size(), stdout) == json.size();
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    ToolSignals::IgnoreFileSizeLimit();
    const ToolCommandLine line = ToolCommandLine::Parse(argc, argv, 1);
    if (const std::optional<int> answered = line.Answer("u3dinfo", theUsage, theHelp)) {
        return *answered;
    }
    const char* file = line.operands[0];
    Report report;
    report.file = file;
    const int exitCode = Inspect(file, line, report);
    if (!Print(report)) {
        std::fprintf(stderr, "u3dinfo: cannot write the output: %s\n", std::strerror(errno));
        return ToolExit_OutputFailed;
    }
    return exitCode;
}
