// u3dwalk: the shortest road through the public classes, for an application to start from. It reads a
// U3D file, adds what it holds to a model, prints the model's assemblies, instances and parts with each
// part's triangle count, and writes the model again as a U3D file.
//
//   u3dwalk IN.u3d OUT.u3d
//
// Exit codes: 0 when both files were handled, 1 when the library raised an exception, 2 when an operation
// answered false, 3 for a wrong command line. The part between the two marker lines is shown in
// README.md, and a test checks that it stays the same there.

// --- shown in README.md from here ---
#include <U3D_Reader.hxx>
#include <U3D_Writer.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Exception.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

using namespace quelt;

// Prints the product structure in the order of the model's walk, one line per element, indented by depth.
class StructurePrinter : public ModelData_Model::ElementVisitor
{
public:
    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        Print("assembly", assembly.Name(), "");
        ++myDepth;
        return true; // and go on into its instances
    }
    void VisitLeave(const ModelData_Assembly&) override { --myDepth; }

    bool VisitEnter(const ModelData_Instance& instance) override
    {
        Print("instance", instance.Name(), "");
        ++myDepth;
        return true; // and go on to the assembly or part it places
    }
    void VisitLeave(const ModelData_Instance&) override { --myDepth; }

    void VisitPart(const ModelData_Part& part) override
    {
        Print("part", part.Name(), ": " + std::to_string(Triangles(part)) + " triangles");
    }

private:
    // Asking a representation for its shapes builds the part's mesh from the file.
    static std::size_t Triangles(const ModelData_Part& part)
    {
        std::size_t triangles = 0;
        for (const ModelData_PolyRepresentation& representation : part.Representations()) {
            for (const ModelData_PolyShape& shape : representation.Get()) {
                const ModelData_IndexedTriangleSet set = ModelData_IndexedTriangleSet::Cast(shape);
                triangles += set.IsNull() ? 0 : set.NumberOfFaces();
            }
        }
        return triangles;
    }

    void Print(const char* kind, const Base_UTF16String& name, const std::string& more) const
    {
        std::printf("%*s%s \"%s\"%s\n", 2 * myDepth, "", kind, name.ToUTF8().c_str(), more.c_str());
    }

    int myDepth = 0;
};

int ReadWalkWrite(const char* input, const char* output)
{
    try {
        U3D_Reader reader;
        if (!reader.ReadFile(Base_UTF16String(input))) {
            // An empty file, or a top-level block that the import has no decoder for.
            std::fprintf(stderr, "%s: not imported\n", input);
            return 2;
        }
        ModelData_Model model;
        reader.Transfer(model); // false only when no ReadFile of this reader has succeeded

        StructurePrinter printer;
        model.Accept(printer);

        U3D_Writer writer;
        if (!writer.Transfer(model, ModelData_SceneGraphElementFilter())) {
            const Base_UTF16String refusal = writer.TransferRefusal(); // empty for an empty model
            std::fprintf(stderr, "%s: not exported: %s\n", input,
                         refusal.IsEmpty() ? "the model is empty" : refusal.ToUTF8().c_str());
            return 2;
        }
        errno = 0;
        if (!writer.WriteFile(Base_UTF16String(output))) {
            std::fprintf(stderr, "%s: not written: %s\n", output, errno ? std::strerror(errno) : "unknown reason");
            return 2;
        }
        return 0;
    } catch (const BaseError_UnexpectedFormat& e) {
        std::fprintf(stderr, "%s: not a U3D file, or a damaged one (%s)\n", input, e.what());
    } catch (const BaseError_UnsupportedVersion& e) {
        std::fprintf(stderr, "%s: a block of a later edition of U3D (%s)\n", input, e.what());
    } catch (const Base_Exception& e) {
        std::fprintf(stderr, "%s\n", e.what()); // e.g. a file that does not exist or cannot be read
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what()); // std::bad_alloc among them
    }
    return 1;
}
// --- to here ---

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: u3dwalk IN.u3d OUT.u3d\n");
        return 3;
    }
    return ReadWalkWrite(argv[1], argv[2]);
}
