// Parsing a CLOD base mesh of about one million faces, built in memory with the block encoder.
// Reports faces per second and the peak memory of the parse per face.

#include <IFXBitStreamEncoder.hxx>
#include <U3DBase_Model.hxx>
#include <U3DRM_Parser.hxx>
#include <TestBlockBuilder.hxx>
#include <TestBlockTypes.hxx>
#include <TestFileBuilder.hxx>

#include <Base_ByteView.hxx>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace testing = quelt::testing;
using quelt::Base_ByteView;
using quelt::internal::U3DBase_Model;
using quelt::internal::U3DRM_Parser;

// A grid of side x side positions with a normal each, two triangles per cell, its faces written
// `layers` times over. With more than 16382 positions every index is a plain value in the coded
// stream; with fewer the indices use the static contexts of the counts.
std::vector<std::uint8_t> GridMeshFile(std::uint32_t side, std::uint32_t layers, std::uint32_t& faceCount)
{
    const std::uint32_t positionCount = side * side;
    const std::uint32_t cells = (side - 1) * (side - 1);
    faceCount = 2 * cells * layers;

    testing::TestBlockBuilder builder;
    IFXBitStreamEncoder& encoder = builder.Encoder();
    encoder.Reserve(std::size_t(faceCount) * 26 + std::size_t(positionCount) * 24 + 64);
    encoder.WriteString("grid");
    encoder.WriteU32(0);
    encoder.WriteU32(faceCount);
    encoder.WriteU32(positionCount);
    encoder.WriteU32(positionCount); // normals
    encoder.WriteU32(0);
    encoder.WriteU32(0);
    encoder.WriteU32(0);
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            encoder.WriteF32(float(x));
            encoder.WriteF32(float(y));
            encoder.WriteF32(0.0f);
        }
    }
    for (std::uint32_t index = 0; index < positionCount; ++index) {
        encoder.WriteF32(0.0f);
        encoder.WriteF32(0.0f);
        encoder.WriteF32(1.0f);
    }
    const std::uint32_t context = 1024 + positionCount;
    auto corner = [&](std::uint32_t index) {
        encoder.WriteCompressedU32(context, index);
        encoder.WriteCompressedU32(context, index);
    };
    for (std::uint32_t layer = 0; layer < layers; ++layer) {
        for (std::uint32_t y = 0; y + 1 < side; ++y) {
            for (std::uint32_t x = 0; x + 1 < side; ++x) {
                const std::uint32_t a = y * side + x, b = a + 1, c = a + side, d = c + 1;
                encoder.WriteCompressedU32(1, 0);
                corner(a);
                corner(b);
                corner(d);
                encoder.WriteCompressedU32(1, 0);
                corner(a);
                corner(d);
                corner(c);
            }
        }
    }
    return testing::TestFileBuilder().Add(builder.Build(testing::TestBlockTypes::CLODBaseMeshContinuation)).Bytes();
}

long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::atol(line.c_str() + prefix.size());
        }
    }
    return 0;
}

// Hands the heap's free memory back to the system, so that the parse's own pages show in the peak,
// and restarts the peak at the current resident size.
void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool ParseFile(const Base_ByteView& bytes)
{
    auto model = std::make_shared<U3DBase_Model>();
    U3DRM_Parser parser(bytes, model);
    return parser.Parse() && model->entities.size() == 1;
}

// The peak resident memory that one parse adds, measured on a heap that holds no free memory.
double PeakBytesOfOneParse(const Base_ByteView& bytes)
{
    ResetPeakMemory();
    const long before = StatusKilobytes("VmRSS");
    ParseFile(bytes);
    return 1024.0 * double(StatusKilobytes("VmHWM") - before);
}

void ParseMesh(benchmark::State& state, std::uint32_t side, std::uint32_t layers)
{
    std::uint32_t faceCount = 0;
    const std::vector<std::uint8_t> file = GridMeshFile(side, layers, faceCount);
    const Base_ByteView bytes{file.data(), file.data() + file.size()};
    const double peakBytes = PeakBytesOfOneParse(bytes);
    for (auto _ : state) {
        auto model = std::make_shared<U3DBase_Model>();
        auto parser = std::make_unique<U3DRM_Parser>(bytes, model);
        const bool parsed = parser->Parse();
        // Releasing the decoded model is not part of the parse.
        state.PauseTiming();
        if (!parsed || model->entities.size() != 1) {
            state.SkipWithError("the mesh did not parse");
        }
        parser.reset();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["faces"] = benchmark::Counter(double(faceCount) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    state.counters["peak_bytes_per_face"] = peakBytes / double(faceCount);
    state.counters["file_bytes_per_face"] = double(file.size()) / double(faceCount);
}

// 708 x 708 positions: 999698 faces, indices as plain values.
void BM_ParseBaseMeshPlainIndices(benchmark::State& state)
{
    ParseMesh(state, 708, 1);
}

// 127 x 127 positions (16129, below the last static context): 1016064 faces, indices coded in the
// static context of the count.
void BM_ParseBaseMeshStaticIndices(benchmark::State& state)
{
    ParseMesh(state, 127, 32);
}

} // namespace

BENCHMARK(BM_ParseBaseMeshPlainIndices)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ParseBaseMeshStaticIndices)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
