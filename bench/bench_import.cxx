// Import of a file of one million faces with positions and normals, in its three phases: ReadFile (mapping
// and parsing), Transfer (the product structure) and building the mesh of every part (the deferred
// providers). Each phase reports its time per face and its peak memory above what was in use when it began.
//
// Freed heap stays resident, so a phase's peak is only true in a process that has not run it before: the
// peaks are taken once, in a fresh process (this program started again with --phases FILE), which runs
// the three phases in turn and prints the peak of each. --write-grid FILE writes the grid and exits.

#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>
#include <TestMeshFiles.hxx>

#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace quelt;
using namespace quelt::testing;

namespace {

// A grid of 1001 x 501 vertices: 1000 x 500 quads, two triangles each.
constexpr std::uint32_t theColumns = 1001;
constexpr std::uint32_t theRows = 501;
constexpr std::size_t theFaces = 2u * (theColumns - 1) * (theRows - 1);

TestBaseMesh GridMesh()
{
    const auto height = [](std::uint32_t r, std::uint32_t c) { return float((c * 7 + r * 3) % 11) * 0.1f; };
    return quelt::testing::GridMesh("GridMesh", theColumns, theRows, height);
}

bool WriteGridFile(const std::string& path)
{
    const TestBaseMesh mesh = GridMesh();
    TestFileBuilder file;
    file.Add(TestBlocks::ModelNode("Grid", {TestParent{}}, mesh.name))
        .Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(mesh)))
        .Add(TestBlocks::CLODBaseMeshContinuation(mesh));
    if (!file.WriteTo(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Written once per run and removed at exit.
const std::string& GridFile()
{
    static const struct File
    {
        std::string path;
        File()
        {
            path = (std::filesystem::temp_directory_path() / "queltu3d_bench_import_1M.u3d").string();
            WriteGridFile(path);
        }
        ~File() { std::remove(path.c_str()); }
    } file;
    return file.path;
}

// Resident memory in bytes, now and at its peak since the last reset.
std::size_t StatusField(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stoull(line.substr(std::string(field).size())) * 1024;
        }
    }
    return 0;
}

// Measures the peak of one phase: the kernel's high-water mark is reset when the phase begins.
class PeakMemory
{
public:
    PeakMemory()
    {
        std::ofstream("/proc/self/clear_refs") << "5";
        myStart = StatusField("VmRSS:");
    }
    double PeakAboveStartMB() const
    {
        const std::size_t peak = StatusField("VmHWM:");
        return peak > myStart ? double(peak - myStart) / (1024.0 * 1024.0) : 0.0;
    }

private:
    std::size_t myStart = 0;
};

std::size_t BuildEveryMesh(const ModelData_Model& model);

std::string theProgram;

// In the fresh process: the peak above its start of each phase, in MB, on one line.
int PrintPhasePeaks(const char* path)
{
    double peaks[3] = {0, 0, 0};
    U3D_Reader reader;
    {
        const PeakMemory memory;
        if (!reader.ReadFile(Base_UTF16String(path))) {
            return 2;
        }
        peaks[0] = memory.PeakAboveStartMB();
    }
    ModelData_Model model;
    {
        const PeakMemory memory;
        if (!reader.Transfer(model)) {
            return 2;
        }
        peaks[1] = memory.PeakAboveStartMB();
    }
    {
        const PeakMemory memory;
        benchmark::DoNotOptimize(BuildEveryMesh(model));
        peaks[2] = memory.PeakAboveStartMB();
    }
    std::printf("%f %f %f\n", peaks[0], peaks[1], peaks[2]);
    return 0;
}

// The three phase peaks, measured once per run in a fresh process.
const std::array<double, 3>& PhasePeaks()
{
    static const std::array<double, 3> peaks = [] {
        std::array<double, 3> result{-1, -1, -1};
        const std::string command = "'" + theProgram + "' --phases '" + GridFile() + "'";
        if (std::FILE* child = popen(command.c_str(), "r")) {
            if (std::fscanf(child, "%lf %lf %lf", &result[0], &result[1], &result[2]) != 3) {
                result = {-1, -1, -1};
            }
            pclose(child);
        }
        return result;
    }();
    return peaks;
}

void Report(benchmark::State& state, double peakMB)
{
    state.counters["time_per_face"] = benchmark::Counter(double(theFaces) * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peakMB;
    state.counters["peak_B_per_face"] = peakMB * 1024.0 * 1024.0 / double(theFaces);
    state.counters["faces"] = double(theFaces);
}

std::size_t BuildEveryMesh(const ModelData_Model& model)
{
    class Builder : public ModelData_Model::ElementVisitor
    {
    public:
        std::size_t faces = 0;
        void VisitPart(const ModelData_Part& part) override
        {
            for (const ModelData_PolyRepresentation& representation : part.Representations()) {
                for (const ModelData_PolyShape& shape : representation.Get()) {
                    faces += ModelData_IndexedTriangleSet::Cast(shape).NumberOfFaces();
                }
            }
        }
    } builder;
    model.Accept(builder);
    return builder.faces;
}

void BM_ReadFile(benchmark::State& state)
{
    const Base_UTF16String path(GridFile());
    for (auto _ : state) {
        auto reader = std::make_unique<U3D_Reader>();
        const bool read = reader->ReadFile(path);
        if (!read) {
            state.SkipWithError("ReadFile failed");
            break;
        }
        state.PauseTiming(); // the reader and its decoded model go outside the measure
        reader.reset();
        state.ResumeTiming();
    }
    Report(state, PhasePeaks()[0]);
}

void BM_Transfer(benchmark::State& state)
{
    U3D_Reader reader;
    if (!reader.ReadFile(Base_UTF16String(GridFile()))) {
        state.SkipWithError("ReadFile failed");
        return;
    }
    for (auto _ : state) {
        ModelData_Model model;
        benchmark::DoNotOptimize(reader.Transfer(model));
    }
    Report(state, PhasePeaks()[1]);
}

void BM_BuildMeshes(benchmark::State& state)
{
    U3D_Reader reader;
    if (!reader.ReadFile(Base_UTF16String(GridFile()))) {
        state.SkipWithError("ReadFile failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<ModelData_Model>();
        reader.Transfer(*model);
        state.ResumeTiming();
        const std::size_t faces = BuildEveryMesh(*model);
        if (faces != theFaces) {
            state.SkipWithError("wrong number of faces");
            break;
        }
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    Report(state, PhasePeaks()[2]);
}

} // namespace

BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Transfer)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BuildMeshes)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--phases") {
        return PrintPhasePeaks(argv[2]);
    }
    // The grid alone, for timing whole tools on it.
    if (argc == 3 && std::string(argv[1]) == "--write-grid") {
        return WriteGridFile(argv[2]) ? 0 : 2;
    }
    theProgram = std::filesystem::read_symlink("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
