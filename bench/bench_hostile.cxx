// Files made to make an importer work hard: each is imported in a fresh process (this program started
// again with --import FILE), which reads it, transfers it and builds the mesh of every part. Each case
// reports the file's size, the child's peak resident memory and its wall time, and fails when the memory
// passes 64 MiB + 256 times the file size or the time passes a second.

#include <TestBlockBuilder.hxx>
#include <TestBlockTypes.hxx>
#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>

#include <U3D_Reader.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <Standard_Failure.hxx>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::testing;

namespace {

std::string theProgram;

// ---------------------------------------------------------------------------------------------
// The child: import one file and build every mesh.

class MeshBuilder : public ModelData_Model::ElementVisitor
{
public:
    void VisitPart(const ModelData_Part& part) override
    {
        for (const ModelData_PolyRepresentation& representation : part.Representations()) {
            benchmark::DoNotOptimize(representation.Get().Size());
        }
    }
};

int ImportChild(const char* path)
{
    try {
        U3D_Reader reader;
        if (!reader.ReadFile(Base_UTF16String(path))) {
            return 2;
        }
        ModelData_Model model;
        if (!reader.Transfer(model)) {
            return 2;
        }
        MeshBuilder builder;
        model.Accept(builder);
        return 0;
    } catch (const std::exception&) { // the core's errors included
        return 1; // a damaged file refused is a good outcome here
    } catch (const Standard_Failure&) {
        return 1;
    }
}

// ---------------------------------------------------------------------------------------------
// The hostile files.

// One position, so that every index costs no bits, and a face count of 2^31 - 1 over a megabyte of
// shading ids.
std::vector<std::uint8_t> OnePositionManyFaces()
{
    TestBaseMesh mesh;
    mesh.name = "m";
    mesh.positions.assign(1, {0, 0, 0});
    mesh.faces.resize(200000);
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        mesh.faces[f].shadingId = std::uint32_t(f % 251);
    }
    mesh.declaredCounts = std::array<std::uint32_t, 6>{0x7FFFFFFFu, 1, 0, 0, 0, 0};
    return TestFileBuilder().Add(TestBlocks::ModelNode("n", {TestParent{}}, "m"))
        .Add(TestBlocks::CLODBaseMeshContinuation(mesh)).Bytes();
}

// Sixteen positions and a face count far beyond the megabyte of data.
std::vector<std::uint8_t> SixteenPositionsTooManyFaces()
{
    TestBaseMesh mesh;
    mesh.name = "m";
    mesh.positions.assign(16, {0, 0, 0});
    mesh.faces.resize(500000);
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        for (std::size_t c = 0; c < 3; ++c) {
            mesh.faces[f].corners[c].position = std::uint32_t((f + c) % 16);
        }
    }
    mesh.declaredCounts = std::array<std::uint32_t, 6>{8000000, 16, 0, 0, 0, 0};
    return TestFileBuilder().Add(TestBlocks::ModelNode("n", {TestParent{}}, "m"))
        .Add(TestBlocks::CLODBaseMeshContinuation(mesh)).Bytes();
}

// Shading ids near the largest symbol a dynamic context counts, repeated, over one position: each
// costs almost no bits once the context has seen it.
std::vector<std::uint8_t> LargeDynamicSymbols(std::size_t faces)
{
    TestBaseMesh mesh;
    mesh.name = "m";
    mesh.positions.assign(1, {0, 0, 0});
    mesh.faces.resize(faces);
    for (std::size_t f = 0; f < faces; ++f) {
        mesh.faces[f].shadingId = 65533u - std::uint32_t(f % 3);
    }
    return TestFileBuilder().Add(TestBlocks::CLODBaseMeshContinuation(mesh)).Bytes();
}

// Position counts whose static context 1024 + count would wrap at 32 bits; the indices are plain.
std::vector<std::uint8_t> WrappingCounts(std::uint32_t count)
{
    TestBaseMesh mesh;
    mesh.name = "m";
    mesh.faces.resize(50000);
    mesh.declaredCounts = std::array<std::uint32_t, 6>{50000, count, count, 0, 0, 0};
    return TestFileBuilder().Add(TestBlocks::CLODBaseMeshContinuation(mesh)).Bytes();
}

// A name whose length runs past the end of its block.
std::vector<std::uint8_t> NamePastItsBlock()
{
    TestBlock block = TestBlockBuilder().U16(0xFFFF).Bytes({'a', 'b', 'c'})
                             .Build(TestBlockTypes::GroupNode);
    TestFileBuilder file;
    for (int i = 0; i < 1000; ++i) {
        file.Add(block);
    }
    return file.Bytes();
}

// Many model nodes that show one plane mesh of 64 x 64 vertices.
std::vector<std::uint8_t> NodesSharingAMesh(int nodes)
{
    TestBaseMesh mesh;
    mesh.name = "plane";
    constexpr std::uint32_t side = 64;
    for (std::uint32_t r = 0; r < side; ++r) {
        for (std::uint32_t c = 0; c < side; ++c) {
            mesh.positions.push_back({float(c), float(r), 0});
            mesh.normals.push_back({0, 0, 1});
        }
    }
    for (std::uint32_t r = 0; r + 1 < side; ++r) {
        for (std::uint32_t c = 0; c + 1 < side; ++c) {
            TestBaseMesh::Face lower, upper;
            const std::uint32_t a = r * side + c, b = a + 1, d = a + side, e = d + 1;
            const std::uint32_t lowerCorners[3] = {a, b, e}, upperCorners[3] = {a, e, d};
            for (int k = 0; k < 3; ++k) {
                lower.corners[k].position = lower.corners[k].normal = lowerCorners[k];
                upper.corners[k].position = upper.corners[k].normal = upperCorners[k];
            }
            mesh.faces.push_back(lower);
            mesh.faces.push_back(upper);
        }
    }
    TestFileBuilder file;
    for (int i = 0; i < nodes; ++i) {
        file.Add(TestBlocks::ModelNode("n" + std::to_string(i),
                                          {TestParent{"", Translation(float(i), 0, 0)}}, "plane"));
    }
    file.Add(TestBlocks::CLODMeshDeclaration(TestBlocks::DeclarationFor(mesh)));
    file.Add(TestBlocks::CLODBaseMeshContinuation(mesh));
    return file.Bytes();
}

// ---------------------------------------------------------------------------------------------
// The parent: one benchmark per file.

struct ChildRun
{
    int status = -1;
    double seconds = 0;
    long peakKiB = 0;
};

ChildRun RunChild(const std::string& path)
{
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(theProgram.c_str(), theProgram.c_str(), "--import", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.peakKiB = usage.ru_maxrss;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

void BM_HostileImport(benchmark::State& state, std::function<std::vector<std::uint8_t>()> make)
{
    const std::vector<std::uint8_t> bytes = make();
    const std::string path = "/tmp/quelt_bench_hostile_" + std::to_string(getpid()) + ".u3d";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    ChildRun run;
    for (auto _ : state) {
        run = RunChild(path);
        state.SetIterationTime(run.seconds);
    }
    std::remove(path.c_str());
    const double fileMiB = double(bytes.size()) / (1024.0 * 1024.0);
    const double limitMiB = 64.0 + 256.0 * fileMiB;
    const double peakMiB = double(run.peakKiB) / 1024.0;
    state.counters["file_KiB"] = double(bytes.size()) / 1024.0;
    state.counters["peak_MiB"] = peakMiB;
    state.counters["limit_MiB"] = limitMiB;
    state.counters["exit"] = run.status;
    if (run.status != 0 && run.status != 1 && run.status != 2) {
        state.SkipWithError("the import died");
    } else if (peakMiB > limitMiB) {
        state.SkipWithError("peak memory over the limit");
    } else if (run.seconds > 1.0) {
        state.SkipWithError("over a second");
    }
}

void RegisterCases()
{
    const struct
    {
        const char* name;
        std::function<std::vector<std::uint8_t>()> make;
    } cases[] = {
        {"OnePositionManyFaces", OnePositionManyFaces},
        {"SixteenPositionsTooManyFaces", SixteenPositionsTooManyFaces},
        {"LargeDynamicSymbols/10KB", [] { return LargeDynamicSymbols(80000); }},
        {"LargeDynamicSymbols/1MB", [] { return LargeDynamicSymbols(8000000); }},
        {"WrappingCounts/0xFFFFFC01", [] { return WrappingCounts(0xFFFFFC01u); }},
        {"WrappingCounts/0xFFFFFFFF", [] { return WrappingCounts(0xFFFFFFFFu); }},
        {"NamePastItsBlock", NamePastItsBlock},
        {"NodesSharingAMesh/500", [] { return NodesSharingAMesh(500); }},
    };
    for (const auto& c : cases) {
        benchmark::RegisterBenchmark(("BM_HostileImport/" + std::string(c.name)).c_str(), BM_HostileImport, c.make)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0) {
        return ImportChild(argv[2]);
    }
    theProgram = "/proc/self/exe";
    char resolved[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (length > 0) {
        theProgram.assign(resolved, std::size_t(length));
    }
    RegisterCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
