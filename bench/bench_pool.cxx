// Pooled memory over many imports. Each round imports a mesh file of some 18,000 faces and drops its
// model, then imports a one-triangle file and keeps its model, with the mesh still deferred (so that the
// model holds the decoded faces and corners). After 200 rounds the memory held must follow the models
// that are alive, not the imports that went before: it is compared with what 200 kept one-triangle
// models hold when nothing else is imported.
//
// Freed heap stays resident, so each figure comes from a fresh process (this program started again
// with --rounds or --kept), which prints the heap in use (malloc's own accounting, its mapped chunks
// included) and the resident memory when its rounds are done. The case fails when the rounds hold more
// than 4 MiB above the kept models alone.

#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>
#include <TestMeshFiles.hxx>

#include <U3D_Reader.hxx>

#include <ModelData_Model.hxx>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::testing;

namespace {

constexpr int theRounds = 200;

std::string theProgram;

// ---------------------------------------------------------------------------------------------
// The child.

ModelData_Model Import(const char* path)
{
    U3D_Reader reader;
    ModelData_Model model;
    if (!reader.ReadFile(Base_UTF16String(path)) || !reader.Transfer(model)) {
        std::fprintf(stderr, "cannot import %s\n", path);
        std::exit(2);
    }
    return model;
}

std::size_t ResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stoull(line.substr(6)) * 1024;
        }
    }
    return 0;
}

// big is imported and dropped before each kept import of small; with no big, the kept imports alone.
int RunRounds(int rounds, const char* big, const char* small)
{
    std::vector<ModelData_Model> kept;
    for (int i = 0; i < rounds; ++i) {
        if (big) {
            Import(big);
        }
        kept.push_back(Import(small));
    }
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%zu %zu\n", heap.uordblks + heap.hblkhd, ResidentBytes());
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The parent.

struct Held
{
    double heapMiB = -1;
    double residentMiB = -1;
};

Held RunChild(const std::string& arguments)
{
    Held held;
    const std::string command = "'" + theProgram + "' " + arguments;
    if (std::FILE* child = popen(command.c_str(), "r")) {
        unsigned long long heap = 0, resident = 0;
        if (std::fscanf(child, "%llu %llu", &heap, &resident) == 2) {
            held.heapMiB = double(heap) / (1024.0 * 1024.0);
            held.residentMiB = double(resident) / (1024.0 * 1024.0);
        }
        pclose(child);
    }
    return held;
}

std::size_t WriteFile(const std::string& path, const TestFileBuilder& file)
{
    const std::vector<std::uint8_t> bytes = file.Bytes();
    return file.WriteTo(path) ? bytes.size() : 0;
}

void BM_KeptModelsAfterImports(benchmark::State& state)
{
    char directory[] = "/tmp/quelt_bench_pool_XXXXXX";
    if (!mkdtemp(directory)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string big = std::string(directory) + "/grid.u3d";
    const std::string small = std::string(directory) + "/triangle.u3d";
    const std::size_t bigBytes = WriteFile(big, OneMeshFile(GridMesh("grid", 96, 96)));
    const std::size_t smallBytes = WriteFile(small, OneMeshFile(TriangleMesh("triangle")));

    Held rounds, alone;
    const std::string count = std::to_string(theRounds);
    for (auto _ : state) {
        rounds = RunChild("--rounds " + count + " " + big + " " + small);
        alone = RunChild("--kept " + count + " " + small);
    }
    std::remove(big.c_str());
    std::remove(small.c_str());
    rmdir(directory);

    state.counters["big_KiB"] = double(bigBytes) / 1024.0;
    state.counters["small_B"] = double(smallBytes);
    state.counters["held_MiB"] = rounds.heapMiB;
    state.counters["kept_alone_MiB"] = alone.heapMiB;
    state.counters["rss_MiB"] = rounds.residentMiB;
    state.counters["kept_alone_rss_MiB"] = alone.residentMiB;
    if (rounds.heapMiB < 0 || alone.heapMiB < 0) {
        state.SkipWithError("a child failed");
    } else if (rounds.heapMiB > alone.heapMiB + 4.0) {
        const std::string error = "the rounds hold " + std::to_string(rounds.heapMiB) + " MiB (" +
                                  std::to_string(rounds.residentMiB) + " MiB resident), the kept models alone " +
                                  std::to_string(alone.heapMiB) + " MiB";
        state.SkipWithError(error.c_str());
    }
}

BENCHMARK(BM_KeptModelsAfterImports)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--rounds") == 0) {
        return RunRounds(std::atoi(argv[2]), argv[3], argv[4]);
    }
    if (argc == 4 && std::strcmp(argv[1], "--kept") == 0) {
        return RunRounds(std::atoi(argv[2]), nullptr, argv[3]);
    }
    char resolved[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    theProgram = length > 0 ? std::string(resolved, std::size_t(length)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
