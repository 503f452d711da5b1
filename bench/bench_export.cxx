// Exports a model whose one part holds a triangle set of one million triangles with normals:
// Transfer (conversion and compilation into the scene) and WriteFile (encoding and writing), timed
// together and apart, with the peak of live heap bytes during the export over the model's own.
//
// Every heap block of the process is counted: malloc and its family are interposed here, so the
// core's allocator, the writing library's heap and operator new are all seen.

#include <U3D_Writer.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelData_Transformation.hxx>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void Counted(void* block)
{
    if (block) {
        const std::size_t now = liveBytes += malloc_usable_size(block);
        std::size_t peak = peakBytes.load();
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
        }
    }
}

void Uncounted(void* block)
{
    if (block) {
        liveBytes -= malloc_usable_size(block);
    }
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    void* block = __libc_malloc(size);
    Counted(block);
    return block;
}

void* calloc(std::size_t count, std::size_t size)
{
    void* block = __libc_calloc(count, size);
    Counted(block);
    return block;
}

void* realloc(void* block, std::size_t size)
{
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    if (moved || size == 0) {
        liveBytes -= before;
        Counted(moved);
    }
    return moved;
}

void* memalign(std::size_t alignment, std::size_t size)
{
    void* block = __libc_memalign(alignment, size);
    Counted(block);
    return block;
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    void* block = memalign(alignment, size);
    if (!block) {
        return 12; // ENOMEM
    }
    *out = block;
    return 0;
}

void free(void* block)
{
    Uncounted(block);
    __libc_free(block);
}

} // extern "C"

namespace {

using namespace quelt;

constexpr int Columns = 1000;
constexpr int Rows = 500;
constexpr int Stride = Columns + 1;

// A gently rippled grid of 1000 x 500 squares, two triangles each, with one normal per vertex.
ModelData_Model MakeMillionTriangleModel()
{
    std::vector<ModelData_Point> points;
    std::vector<ModelData_Vectorf> normals;
    points.reserve(std::size_t(Stride) * (Rows + 1));
    normals.reserve(points.capacity());
    for (int y = 0; y <= Rows; ++y) {
        for (int x = 0; x <= Columns; ++x) {
            points.emplace_back(x * 0.01, y * 0.01, ((x ^ y) & 7) * 0.001);
            normals.emplace_back(0.0f, 0.0f, 1.0f);
        }
    }
    std::vector<int> indices;
    indices.reserve(std::size_t(6) * Columns * Rows);
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            const int v = y * Stride + x;
            indices.insert(indices.end(), {v, v + 1, v + Stride + 1, v, v + Stride + 1, v + Stride});
        }
    }
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points.data(), points.size(), indices.data(), indices.size());
    set.AddNormals(normals.data(), normals.size(), indices.data(), indices.size());
    ModelData_PolyRepresentation representation;
    representation.Add(set);
    ModelData_Part part(Base_UTF16String("Grid"));
    part.AddRepresentation(representation);
    ModelData_Model model(Base_UTF16String("Bench"));
    model.AddRoot(part);
    return model;
}

// The written files stay when QUELT_BENCH_KEEP_FILES is set, so that the bytes of two builds can
// be compared.
const bool keepFiles = std::getenv("QUELT_BENCH_KEEP_FILES") != nullptr;

void RemoveOutput(const Base_UTF16String& path)
{
    if (!keepFiles) {
        std::remove(path.ToUTF8().c_str());
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Transfer and WriteFile of the model, with the file size and the peak of live heap bytes over the
// model's own (taken in every repetition: the counter follows every block). Answers that peak, per
// repetition the largest.
std::size_t RunExport(benchmark::State& state, const ModelData_Model& model, const char* fileName)
{
    const Base_UTF16String path(fileName);
    std::size_t peakOverModel = 0;
    double transferSeconds = 0.0;
    double writeSeconds = 0.0;
    for (auto _ : state) {
        peakBytes = liveBytes.load();
        const std::size_t before = liveBytes.load();
        U3D_Writer writer;
        const auto start = std::chrono::steady_clock::now();
        if (!writer.Transfer(model, ModelData_SceneGraphElementFilter())) {
            state.SkipWithError("Transfer failed");
            break;
        }
        const auto transferred = std::chrono::steady_clock::now();
        transferSeconds += SecondsSince(start);
        if (!writer.WriteFile(path)) {
            state.SkipWithError("WriteFile failed");
            break;
        }
        writeSeconds += SecondsSince(transferred);
        peakOverModel = std::max(peakOverModel, peakBytes.load() - before);
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["transfer_s"] = transferSeconds / iterations;
    state.counters["write_s"] = writeSeconds / iterations;
    std::FILE* file = std::fopen(path.ToUTF8().c_str(), "rb");
    if (file) {
        std::fseek(file, 0, SEEK_END);
        state.counters["file_MB"] = std::ftell(file) / 1048576.0;
        std::fclose(file);
    }
    state.counters["export_peak_MB"] = peakOverModel / 1048576.0;
    RemoveOutput(path);
    return peakOverModel;
}

void BM_ExportMillionTriangles(benchmark::State& state)
{
    const ModelData_Model model = MakeMillionTriangleModel();
    const std::size_t modelBytes = liveBytes.load();
    RunExport(state, model, "bench_export_million.u3d");
    state.counters["triangles"] = 2.0 * Columns * Rows;
    state.counters["model_MB"] = modelBytes / 1048576.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = usage.ru_maxrss / 1024.0;
}

BENCHMARK(BM_ExportMillionTriangles)->Unit(benchmark::kMillisecond)->Iterations(3);

// A part of one triangle.
ModelData_Part MakeTrianglePart(const std::string& name)
{
    const ModelData_Point points[3] = {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}};
    const int indices[3] = {0, 1, 2};
    ModelData_IndexedTriangleSet triangle;
    triangle.AddCoordinates(points, 3, indices, 3);
    ModelData_PolyRepresentation representation;
    representation.Add(triangle);
    ModelData_Part part{Base_UTF16String(name)};
    part.AddRepresentation(representation);
    return part;
}

// An assembly of many small parts: the cost per node of the scene (palette entries, links between
// nodes, unique names) rather than per triangle.
ModelData_Model MakeManyPartsModel(int parts)
{
    ModelData_Assembly assembly(Base_UTF16String("Many"));
    for (int i = 0; i < parts; ++i) {
        assembly.AddInstance(ModelData_Instance(MakeTrianglePart("Part" + std::to_string(i))));
    }
    ModelData_Model model(Base_UTF16String("Bench"));
    model.AddRoot(assembly);
    return model;
}

void BM_ExportManyParts(benchmark::State& state)
{
    const ModelData_Model model = MakeManyPartsModel(static_cast<int>(state.range(0)));
    const std::size_t peak = RunExport(state, model, "bench_export_many_parts.u3d");
    state.counters["parts"] = static_cast<double>(state.range(0));
    state.counters["peak_B_per_part"] = static_cast<double>(peak) / static_cast<double>(state.range(0));
}

BENCHMARK(BM_ExportManyParts)->Arg(5000)->Arg(20000)->Arg(80000)->Arg(150000)->Unit(benchmark::kMillisecond)->Iterations(3);


// A triangle part placed through `levels` levels of shared subassemblies, each holding two placed
// instances of the level below: 2^levels occurrences of one part. The file needs one mesh however
// many occurrences there are; the node tree keeps one node per occurrence.
ModelData_Model MakeSharedSubassemblyModel(int levels)
{
    const ModelData_Part part = MakeTrianglePart("Leaf");

    ModelData_SceneGraphElement below = part;
    for (int level = 1; level <= levels; ++level) {
        ModelData_Assembly assembly(Base_UTF16String("Level" + std::to_string(level)));
        for (int copy = 0; copy < 2; ++copy) {
            gp_Trsf shift;
            shift.SetTranslation(gp_Vec(copy * double(1 << level), 0.0, 0.0));
            assembly.AddInstance(ModelData_Instance(below, ModelData_Transformation(shift)));
        }
        below = assembly;
    }
    ModelData_Model model(Base_UTF16String("Bench"));
    model.AddRoot(below);
    return model;
}

// A chain of `levels` nested assemblies around one triangle part: the cost per level of depth.
ModelData_Model MakeChainModel(int levels)
{
    const ModelData_Part part = MakeTrianglePart("Tip");

    ModelData_SceneGraphElement below = part;
    for (int level = levels; level >= 1; --level) {
        ModelData_Assembly assembly(Base_UTF16String("Link" + std::to_string(level)));
        assembly.AddInstance(ModelData_Instance(below));
        below = assembly;
    }
    ModelData_Model model(Base_UTF16String("Bench"));
    model.AddRoot(below);
    return model;
}

void BM_ExportSharedSubassemblies(benchmark::State& state)
{
    const ModelData_Model model = MakeSharedSubassemblyModel(static_cast<int>(state.range(0)));
    const std::size_t peak = RunExport(state, model, "bench_export_shared.u3d");
    const double occurrences = static_cast<double>(1 << state.range(0));
    state.counters["occurrences"] = occurrences;
    state.counters["peak_B_per_occurrence"] = static_cast<double>(peak) / occurrences;
}

BENCHMARK(BM_ExportSharedSubassemblies)->Arg(12)->Arg(15)->Arg(18)->Unit(benchmark::kMillisecond)->Iterations(1);

// Thirty levels of shared subassemblies: 2^30 occurrences, which the export refuses before converting
// anything. The time is that of counting them.
void BM_ExportRefusesDeepSharing(benchmark::State& state)
{
    const ModelData_Model model = MakeSharedSubassemblyModel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        U3D_Writer writer;
        if (writer.Transfer(model, ModelData_SceneGraphElementFilter()) || writer.TransferRefusal().IsEmpty()) {
            state.SkipWithError("the model was not refused");
            break;
        }
    }
}

BENCHMARK(BM_ExportRefusesDeepSharing)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// One assembly holding `count` placed instances of one triangle part: the cost of one occurrence
// (an instance node, the part's group node and its model node) on its own. The largest count is the
// most occurrences an export writes.
ModelData_Model MakePlacedOccurrencesModel(int count)
{
    const ModelData_Part part = MakeTrianglePart("Bolt");
    ModelData_Assembly assembly(Base_UTF16String("Rack"));
    for (int i = 0; i < count; ++i) {
        gp_Trsf shift;
        shift.SetTranslation(gp_Vec(double(i), 0.0, 0.0));
        assembly.AddInstance(ModelData_Instance(part, ModelData_Transformation(shift)));
    }
    ModelData_Model model(Base_UTF16String("Bench"));
    model.AddRoot(assembly);
    return model;
}

void BM_ExportPlacedOccurrences(benchmark::State& state)
{
    const ModelData_Model model = MakePlacedOccurrencesModel(static_cast<int>(state.range(0)));
    const std::size_t peak = RunExport(state, model, "bench_export_placed.u3d");
    state.counters["occurrences"] = static_cast<double>(state.range(0));
    state.counters["peak_B_per_occurrence"] = static_cast<double>(peak) / static_cast<double>(state.range(0));
}

BENCHMARK(BM_ExportPlacedOccurrences)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A thousand parts that all show one triangle set of 100,000 faces, as an import gives model nodes
// that name one mesh: the set is compiled and written once, whatever the number of parts.
ModelData_Model MakeSharedTriangleSetModel(int parts)
{
    constexpr int side = 224; // 224 x 224 squares, two triangles each: 100,352 faces
    std::vector<ModelData_Point> points;
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x) {
            points.emplace_back(x * 0.01, y * 0.01, 0.0);
        }
    }
    std::vector<int> indices;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int v = y * (side + 1) + x;
            indices.insert(indices.end(), {v, v + 1, v + side + 2, v, v + side + 2, v + side + 1});
        }
    }
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points.data(), points.size(), indices.data(), indices.size());
    ModelData_PolyRepresentation representation;
    representation.Add(set);
    ModelData_Assembly assembly(Base_UTF16String("Scene"));
    for (int i = 0; i < parts; ++i) {
        ModelData_Part part(Base_UTF16String("Node" + std::to_string(i)));
        part.AddRepresentation(representation);
        assembly.AddInstance(ModelData_Instance(part));
    }
    ModelData_Model model(Base_UTF16String("Bench"));
    model.AddRoot(assembly);
    return model;
}

void BM_ExportSharedTriangleSet(benchmark::State& state)
{
    const ModelData_Model model = MakeSharedTriangleSetModel(static_cast<int>(state.range(0)));
    RunExport(state, model, "bench_export_shared_set.u3d");
    state.counters["parts"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_ExportSharedTriangleSet)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportChain(benchmark::State& state)
{
    const ModelData_Model model = MakeChainModel(static_cast<int>(state.range(0)));
    RunExport(state, model, "bench_export_chain.u3d");
    state.counters["levels"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_ExportChain)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
