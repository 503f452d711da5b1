// libFuzzer target: the whole import of arbitrary bytes. ReadFile reads them from a file of the target's
// own temporary directory, Transfer builds a model, and every triangle set and instance of that model is
// read through the public API. A damaged file may fail to read; what reads must transfer, and no index
// of the model may lie outside its array.

#include "FuzzImport.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quelt;
    const std::string path = fuzz::TemporaryDirectory::Instance().File("input.u3d");
    if (!fuzz::WriteBytes(path, data, size)) {
        fuzz::Fail("writing the input file");
    }
    ModelData_Model model;
    if (fuzz::Import(path, model)) {
        fuzz::Walk(model);
    }
    return 0;
}
