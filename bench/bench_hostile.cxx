// Files made to make an importer work hard: each is imported in a fresh process (this program started
// again with --import FILE), which reads it, transfers it and builds the mesh of every part. Each case
// reports the file's size, the child's peak resident memory and its wall time, and fails when the memory
// passes 64 MiB + 256 times the file size or the time passes a second. Started with --write DIR, it
// writes the file of every case into DIR instead, so that another build can be timed on the same files.
//
// Two more kinds of case: huge sparse files, made in a temporary directory with ftruncate and removed
// after, which must be refused from their first block headers, so their bound is a fixed 64 MiB; and
// files imported with eager conversion (--import-eager FILE: the transfer builds every mesh itself).

#include <TestBlockBuilder.hxx>
#include <TestBlockTypes.hxx>
#include <TestBlocks.hxx>
#include <TestFileBuilder.hxx>
#include <TestHierarchyFiles.hxx>
#include <TestMeshFiles.hxx>

#include <U3D_Reader.hxx>
#include <U3D_ReaderParameters.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <Standard_Failure.hxx>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <utility>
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

// Reads and transfers with delayed conversion off, so that the transfer itself builds every mesh; the
// product structure is not walked again.
int ImportEagerChild(const char* path)
{
    try {
        U3D_Reader reader;
        reader.Parameters().Impl()->SetDelayedConversion(false);
        ModelData_Model model;
        return reader.ReadFile(Base_UTF16String(path)) && reader.Transfer(model) ? 0 : 2;
    } catch (const std::exception&) {
        return 1;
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
// Files whose import cost grew faster than their size.

// Faces over a few positions, written value by value (a TestBaseMesh of millions of faces would take
// gigabytes): every shading id 0, the corners cycling through the positions, so that an index costs
// log2 of the position count; with freeIndices, one normal, diffuse and specular colour as well,
// whose indices cost no bits.
std::vector<std::uint8_t> FacesOverFewPositions(std::uint32_t positions, std::uint32_t faces, bool freeIndices)
{
    const std::uint32_t extra = freeIndices ? 1 : 0;
    TestBlockBuilder builder;
    builder.Encoder().Reserve(64 + 16 * positions + std::size_t(faces));
    builder.String("m").U32(0).U32(faces).U32(positions).U32(extra).U32(extra).U32(extra).U32(0);
    for (std::uint32_t p = 0; p < positions; ++p) {
        builder.F32s({float(p), float(p % 2), 0});
    }
    if (freeIndices) {
        builder.F32s({0, 0, 1}).F32s({1, 1, 1, 1}).F32s({1, 1, 1, 1});
    }
    for (std::uint32_t f = 0; f < faces; ++f) {
        builder.Compressed32(TestBlocks::ShadingIdContext, 0);
        for (std::uint32_t c = 0; c < 3; ++c) {
            builder.Compressed32(TestBlocks::StaticContextBase + positions, (f + c) % positions);
            for (std::uint32_t k = 0; k < 3 * extra; ++k) {
                builder.Compressed32(TestBlocks::StaticContextBase + 1, 0);
            }
        }
    }
    return TestFileBuilder().Add(TestBlocks::ModelNode("n", {TestParent{}}, "m"))
        .Add(builder.Build(TestBlockTypes::CLODBaseMeshContinuation)).Bytes();
}

// A declaration of many shading descriptions, then many base mesh blocks of its name, each of one
// face over one position.
std::vector<std::uint8_t> BlocksOfOneDeclaration(std::size_t shadings, std::size_t blocks)
{
    TestBaseMesh mesh;
    mesh.name = "m";
    mesh.positions.assign(1, {0, 0, 0});
    mesh.faces.resize(1);
    TestMeshDeclaration declaration = TestBlocks::DeclarationFor(mesh);
    declaration.shadings.assign(shadings, TestShadingDescription{});
    TestFileBuilder file;
    file.Add(TestBlocks::ModelNode("n", {TestParent{}}, "m")).Add(TestBlocks::CLODMeshDeclaration(declaration));
    const TestBlock block = TestBlocks::CLODBaseMeshContinuation(mesh);
    for (std::size_t b = 0; b < blocks; ++b) {
        file.Add(block);
    }
    return file.Bytes();
}

// A model node with entries naming the group g, each followed by worldEvery - 1 entries of empty
// name (the world) when worldEvery is not 0; g hangs under the world.
std::vector<std::uint8_t> EntriesNamingOneGroup(std::size_t entries, std::size_t worldEvery)
{
    std::vector<TestParent> parents;
    parents.reserve(entries);
    for (std::size_t e = 0; e < entries; ++e) {
        parents.push_back(TestParent{worldEvery != 0 && e % worldEvery != 0 ? "" : "g", Translation(float(e), 0, 0)});
    }
    return TestFileBuilder().Add(TestBlocks::GroupNode("g", {TestParent{}}))
        .Add(TestBlocks::ModelNode("n", parents, "m")).Bytes();
}

// Groups under the world and a model node with one entry naming each.
std::vector<std::uint8_t> EntriesNamingManyGroups(std::size_t groups)
{
    TestFileBuilder file;
    std::vector<TestParent> parents;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::string name = "g" + std::to_string(g);
        file.Add(TestBlocks::GroupNode(name, {TestParent{}}));
        parents.push_back(TestParent{name});
    }
    return file.Add(TestBlocks::ModelNode("n", parents, "m")).Bytes();
}

// A model node placed many times under one group, whose shading modifier lists a great many shader
// names that resolve to nothing.
std::vector<std::uint8_t> LongShaderListManyPlacements(std::size_t shaderNames, std::size_t placements)
{
    const TestBlock node = TestBlocks::ModelNode("n", std::vector<TestParent>(placements, TestParent{"g"}), "m");
    const TestBlock modifier = TestBlocks::ShadingModifier("s", {std::vector<std::string>(shaderNames)});
    return TestFileBuilder().Add(TestBlocks::GroupNode("g", {TestParent{}}))
        .Add(TestBlocks::ModifierChain("n", 0, {node, modifier})).Bytes();
}

// ---------------------------------------------------------------------------------------------
// The parent: one benchmark per file.

struct ChildRun
{
    int status = -1;
    double seconds = 0;
    long peakKiB = 0;
};

ChildRun RunChild(const std::string& path, const char* mode = "--import")
{
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(theProgram.c_str(), theProgram.c_str(), mode, path.c_str(), static_cast<char*>(nullptr));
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

void ReportChild(benchmark::State& state, const ChildRun& run, double limitMiB)
{
    const double peakMiB = double(run.peakKiB) / 1024.0;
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

void ImportGeneratedFile(benchmark::State& state, const std::vector<std::uint8_t>& bytes, const char* mode)
{
    const std::string path = "/tmp/quelt_bench_hostile_" + std::to_string(getpid()) + ".u3d";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    ChildRun run;
    for (auto _ : state) {
        run = RunChild(path, mode);
        state.SetIterationTime(run.seconds);
    }
    std::remove(path.c_str());
    const double fileMiB = double(bytes.size()) / (1024.0 * 1024.0);
    const double limitMiB = 64.0 + 256.0 * fileMiB;
    state.counters["file_KiB"] = double(bytes.size()) / 1024.0;
    ReportChild(state, run, limitMiB);
}

void BM_HostileImport(benchmark::State& state, std::function<std::vector<std::uint8_t>()> make)
{
    ImportGeneratedFile(state, make(), "--import");
}

// Every case registered, so that --write can write their files.
std::vector<std::pair<std::string, std::function<std::vector<std::uint8_t>()>>> theCases;

void RegisterCase(const std::string& name, const std::function<std::vector<std::uint8_t>()>& make)
{
    theCases.emplace_back(name, make);
    benchmark::RegisterBenchmark(("BM_HostileImport/" + name).c_str(), BM_HostileImport, make)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterImportCostCases()
{
    RegisterCase("FacesOverTwoPositions", [] { return FacesOverFewPositions(2, 4000000, false); });
    RegisterCase("FacesOverTwoPositionsFreeIndices", [] { return FacesOverFewPositions(2, 4000000, true); });
    RegisterCase("FacesOverThreePositionsFreeIndices", [] { return FacesOverFewPositions(3, 2500000, true); });
    RegisterCase("FacesOverSixPositionsFreeIndices", [] { return FacesOverFewPositions(6, 1500000, true); });
    RegisterCase("BlocksOfOneDeclaration", [] { return BlocksOfOneDeclaration(120000, 40000); });
    RegisterCase("EntriesNamingOneGroupAndTheWorld", [] { return EntriesNamingOneGroup(220000, 2); });
    RegisterCase("EntriesNamingOneGroup", [] { return EntriesNamingOneGroup(150000, 0); });
    RegisterCase("EntriesNamingManyGroups", [] { return EntriesNamingManyGroups(100000); });
    RegisterCase("LongShaderListManyPlacements", [] { return LongShaderListManyPlacements(1000000, 20000); });
}

// Writes the file of every case into directory, named after the case.
int WriteCases(const std::string& directory)
{
    for (const auto& c : theCases) {
        std::string name = c.first;
        std::replace(name.begin(), name.end(), '/', '_');
        const std::vector<std::uint8_t> bytes = c.second();
        const std::string path = directory + "/" + name + ".u3d";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::fclose(file);
        std::printf("%s %zu\n", path.c_str(), bytes.size());
    }
    return 0;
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
        RegisterCase(c.name, c.make);
    }
    RegisterImportCostCases();
}

// ---------------------------------------------------------------------------------------------
// Huge sparse files, refused from their first block headers, and shared structure converted eagerly.

constexpr std::uint64_t theSparseBytes = std::uint64_t(5) << 30;

// Bytes written at an offset of a sparse file; the rest of the file reads as zeros.
struct SparsePiece
{
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> BlockHeader(std::uint32_t type, std::uint32_t dataSize, std::uint32_t metaDataSize)
{
    std::vector<std::uint8_t> header;
    for (std::uint32_t word : {type, dataSize, metaDataSize}) {
        for (int shift = 0; shift < 32; shift += 8) {
            header.push_back(std::uint8_t(word >> shift));
        }
    }
    return header;
}

// A 5 GiB file that takes no disk: ftruncate, then the pieces.
bool WriteSparseFile(const std::string& path, const std::vector<SparsePiece>& pieces)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    bool written = ::ftruncate(descriptor, ::off_t(theSparseBytes)) == 0;
    for (const SparsePiece& piece : pieces) {
        written = written && ::pwrite(descriptor, piece.bytes.data(), piece.bytes.size(), ::off_t(piece.offset)) ==
                                 ::ssize_t(piece.bytes.size());
    }
    return ::close(descriptor) == 0 && written;
}

void BM_HostileSparseImport(benchmark::State& state, std::vector<SparsePiece> pieces)
{
    char directory[] = "/tmp/quelt_bench_sparse_XXXXXX";
    if (!mkdtemp(directory)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = std::string(directory) + "/sparse.u3d";
    const bool written = WriteSparseFile(path, pieces);
    ChildRun run;
    for (auto _ : state) {
        run = RunChild(path);
        state.SetIterationTime(run.seconds);
    }
    std::remove(path.c_str());
    rmdir(directory);
    state.counters["file_GiB"] = double(theSparseBytes) / double(1u << 30);
    if (!written) {
        state.SkipWithError("the sparse file could not be written");
        return;
    }
    ReportChild(state, run, 64.0); // the file must be refused from a few of its bytes
}

void BM_HostileEagerImport(benchmark::State& state, std::function<std::vector<std::uint8_t>()> make)
{
    ImportGeneratedFile(state, make(), "--import-eager");
}

// Group nodes levels deep, each naming the one before twice as its parent, over a one-triangle model
// node: one assembly per level, 2^levels paths to the part.
std::vector<std::uint8_t> SharedAssemblies(int levels)
{
    TestFileBuilder file;
    AddSharedGroupChain(file, levels, "triangle");
    return AddMesh(file, TriangleMesh("triangle")).Bytes();
}

void RegisterSparseAndEagerCases()
{
    const std::vector<std::uint8_t> fileHeader = TestFileBuilder().Bytes();
    // A header whose data reaches 4 GiB into the file, and there a block that runs past its end.
    const std::uint32_t farHeaderData = 0xFFFFFFF0u;
    const std::vector<SparsePiece> cutShort = {
        {0, BlockHeader(TestBlockTypes::FileHeader, farHeaderData, 0)},
        {12 + std::uint64_t(farHeaderData), BlockHeader(TestBlockTypes::GroupNode, 0x80000000u, 0)}};
    const struct
    {
        const char* name;
        std::vector<SparsePiece> pieces;
    } sparse[] = {
        {"Zeros", {}},
        {"HeaderThenZeros", {{0, fileHeader}}},
        {"CutShort", cutShort},
    };
    for (const auto& c : sparse) {
        benchmark::RegisterBenchmark(("BM_HostileSparseImport/5GiB/" + std::string(c.name)).c_str(),
                                     BM_HostileSparseImport, c.pieces)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_HostileEagerImport/SharedAssemblies/30", BM_HostileEagerImport,
                                 [] { return SharedAssemblies(30); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0) {
        return ImportChild(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "--import-eager") == 0) {
        return ImportEagerChild(argv[2]);
    }
    theProgram = "/proc/self/exe";
    char resolved[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (length > 0) {
        theProgram.assign(resolved, std::size_t(length));
    }
    RegisterCases();
    RegisterSparseAndEagerCases();
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        return WriteCases(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
