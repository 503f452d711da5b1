// u3dinfo: imports a U3D file through the public classes and prints what it holds as one JSON object.
//
//   u3dinfo [--length-scale S] FILE
//
// Exit codes: 0 when the file was read and transferred, 1 when the library raised an exception (its text
// is in "error"), 2 when ReadFile or Transfer answered false, 3 for a wrong command line.

#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>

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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quelt;

namespace {

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string Quoted(const Base_UTF16String& text)
{
    return Quoted(text.ToUTF8());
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
// structure needs no deep recursion here either.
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
        json += "{\"kind\": \"assembly\", \"name\": " + Quoted(assembly.Name()) + ", \"instances\": [";
        myFrames.push_back(Frame{true, false});
        return true;
    }

    void VisitLeave(const ModelData_Assembly&) override
    {
        myFrames.pop_back();
        json += "]}";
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
        myFrames.push_back(Frame{false, false});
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
    // An assembly's list of instances, or an instance's one "node" value.
    struct Frame
    {
        bool list;
        bool filled;
    };

    void BeginValue()
    {
        if (myFrames.empty()) {
            return;
        }
        Frame& frame = myFrames.back();
        if (frame.list && frame.filled) {
            json += ", ";
        }
        frame.filled = true;
    }

    std::vector<Frame> myFrames;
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
        if (mySeen.insert(part.Object()).second) {
            parts.push_back(part);
        }
    }

private:
    std::set<const void*> mySeen;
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

int Usage(const char* program)
{
    std::fprintf(stderr, "usage: %s [--length-scale S] FILE\n", program);
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    Report report;
    std::optional<double> lengthScale;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--length-scale") == 0) {
            if (++i == argc) {
                return Usage(argv[0]);
            }
            char* end = nullptr;
            lengthScale = std::strtod(argv[i], &end);
            if (end == argv[i] || *end != '\0') {
                return Usage(argv[0]);
            }
        } else if (!file) {
            file = argv[i];
        } else {
            return Usage(argv[0]);
        }
    }
    if (!file) {
        return Usage(argv[0]);
    }
    report.file = file;

    int exitCode = 0;
    try {
        U3D_Reader reader;
        if (lengthScale) {
            reader.Parameters().SetLengthScale(*lengthScale);
        }
        ModelData_Model model;
        report.read = reader.ReadFile(Base_UTF16String(file));
        if (report.read) {
            report.transfer = reader.Transfer(model);
        }
        if (report.transfer) {
            Report described = report;
            Describe(model, described);
            report = described;
        }
        exitCode = report.read && report.transfer ? 0 : 2;
    } catch (const Base_Exception& e) {
        report.error = e.what();
        exitCode = 1;
    } catch (const Standard_Failure& e) {
        report.error = e.GetMessageString();
        exitCode = 1;
    } catch (const std::exception& e) {
        report.error = e.what();
        exitCode = 1;
    }
    std::printf("%s\n", report.Json().c_str());
    return exitCode;
}
