// Reads a U3D file through the installed public classes and prints the names of its parts.

#include <U3D_Reader.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <cstdio>
#include <exception>

namespace {

// Counts the parts as it prints them, because main bases its exit code on the count.
class PartPrinter : public quelt::ModelData_Model::ElementVisitor
{
public:
    int parts = 0;

    void VisitPart(const quelt::ModelData_Part& part) override
    {
        std::printf("part %s\n", part.Name().ToUTF8().c_str());
        ++parts;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: consume FILE\n");
        return 3;
    }
    try {
        quelt::U3D_Reader reader;
        quelt::ModelData_Model model;
        // Transfer runs only after a successful read; a failure of either ends with the same
        // message and code.
        if (!reader.ReadFile(quelt::Base_UTF16String(argv[1])) || !reader.Transfer(model)) {
            std::fprintf(stderr, "consume: %s was not imported\n", argv[1]);
            return 2;
        }
        PartPrinter printer;
        model.Accept(printer);
        // A model without parts exits with 2, like a file that was not imported; 1 means an
        // exception and 3 a wrong command line.
        return printer.parts > 0 ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "consume: %s\n", e.what());
        return 1;
    }
}
