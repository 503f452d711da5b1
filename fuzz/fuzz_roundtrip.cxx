// libFuzzer target: the round trip of arbitrary bytes. Whatever imports is exported to a file of the
// target's temporary directory and imported again; the parts, triangles and coordinates met on a walk
// of both models must agree. A part without triangles is exported as an empty group node and comes back
// as an assembly, so the parts compared are those that hold triangles.

#include "FuzzImport.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quelt;
    fuzz::TemporaryDirectory& directory = fuzz::TemporaryDirectory::Instance();
    const std::string input = directory.File("input.u3d");
    if (!fuzz::WriteBytes(input, data, size)) {
        fuzz::Fail("writing the input file");
    }
    ModelData_Model model;
    if (!fuzz::Import(input, model)) {
        return 0;
    }
    const fuzz::ModelCounts first = fuzz::Walk(model);
    ModelData_Model again;
    if (!fuzz::ExportAndImport(model, first, directory.File("output.u3d"), again)) {
        return 0;
    }
    const fuzz::ModelCounts second = fuzz::Walk(again);
    if (!(first == second)) {
        std::fprintf(stderr, "parts with triangles %zu/%zu, triangles %zu/%zu, coordinates %zu/%zu\n",
                     first.partsWithTriangles, second.partsWithTriangles, first.triangles, second.triangles,
                     first.coordinates, second.coordinates);
        fuzz::Fail("the round trip changed the model's counts");
    }
    return 0;
}
