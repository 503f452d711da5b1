// u3dcopy: imports a U3D file and exports what was imported as a new U3D file, through the public classes.
//
//   u3dcopy IN.u3d OUT.u3d
//
// Exit codes: 0 when both files were handled, 1 when the library raised an exception, 2 when an operation
// answered false, 3 for a wrong command line.

#include <U3D_Reader.hxx>
#include <U3D_Writer.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <cstdio>
#include <exception>

using namespace quelt;

namespace {

int Fail(const char* step)
{
    std::fprintf(stderr, "u3dcopy: %s failed\n", step);
    return 2;
}

int Copy(const char* inputPath, const char* outputPath)
{
    ModelData_Model model;
    U3D_Reader reader;
    if (!reader.ReadFile(inputPath)) {
        return Fail("reading");
    }
    if (!reader.Transfer(model)) {
        return Fail("transferring the import");
    }
    U3D_Writer writer;
    if (!writer.Transfer(model, ModelData_SceneGraphElementFilter())) {
        return Fail("transferring the export");
    }
    if (!writer.WriteFile(outputPath)) {
        return Fail("writing");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: u3dcopy IN.u3d OUT.u3d\n");
        return 3;
    }
    try {
        return Copy(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "u3dcopy: %s\n", e.what());
        return 1;
    }
}
