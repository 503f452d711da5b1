// Fills, compiles and writes a mesh of one million triangles with normals through the writer
// layer, as the export does, and reports the time of each phase and the peak of live heap bytes
// (the layer's heap and the global one together) against the size of the mesh's own arrays.

#include <IFXAuthorCLODMesh.hxx>
#include <IFXAuthorCLODResource.hxx>
#include <IFXAuthorGeomCompiler.hxx>
#include <IFXComponentRegistry.hxx>
#include <IFXCoreServices.hxx>
#include <IFXIdentifiers.hxx>
#include <IFXMarker.hxx>
#include <IFXMemory.hxx>
#include <IFXModel.hxx>
#include <IFXPalette.hxx>
#include <IFXResourceClient.hxx>
#include <IFXSceneGraph.hxx>
#include <IFXStdio.hxx>
#include <IFXWriteBuffer.hxx>
#include <IFXWriteManager.hxx>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Live and peak bytes of every heap block of the process.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Counts the size malloc really reserved, not the size asked for, because that figure can be read
// back from the pointer alone when the block is freed. A null block from a failed allocation adds
// nothing.
void Count(void* block)
{
    if (block) {
        // The atomic += yields the new total, so this value includes the block just added even
        // when other threads allocate at the same time.
        const std::size_t now = liveBytes += malloc_usable_size(block);
        std::size_t peak = peakBytes.load();
        // A failed exchange reloads peak with the stored value, so the loop ends once this total
        // is stored or another thread has stored one at least as high.
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
        }
    }
}

void* CountedMalloc(std::size_t size)
{
    void* block = std::malloc(size);
    Count(block);
    return block;
}

void CountedFree(void* block)
{
    if (block) {
        // The size has to be read before the block is freed, as the pointer means nothing
        // afterwards.
        liveBytes -= malloc_usable_size(block);
        std::free(block);
    }
}

void* CountedRealloc(void* block, std::size_t size)
{
    // Taken before realloc, which may release the old block. A null block counts as zero bytes, so
    // the call then acts as a plain allocation.
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = std::realloc(block, size);
    if (moved) {
        // The old size goes out before the new one comes in, so a block growing from 100 to 160
        // bytes raises the total by 60 and never shows as 260 in the peak. If realloc fails, the
        // old block stays counted.
        liveBytes -= before;
        Count(moved);
    }
    return moved;
}

void ResetPeak()
{
    peakBytes = liveBytes.load();
}

} // namespace

// The standard library's default array form of new calls this one, so arrays are counted too.
void* operator new(std::size_t size)
{
    if (void* block = CountedMalloc(size)) {
        return block;
    }
    throw std::bad_alloc();
}
// These replacements pair with the operator new above, which takes its blocks from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { CountedFree(block); }
// The size passed in is ignored: the amount subtracted must match the usable size that was added.
void operator delete(void* block, std::size_t) noexcept { CountedFree(block); }
#pragma GCC diagnostic pop

namespace {

// Takes over the one reference that a call stores in p and releases it at the end of the scope; it
// never adds a reference itself.
template <typename T>
struct Ref
{
    T* p = nullptr;
    ~Ref() { if (p) p->Release(); }
    // Meant for an empty Ref: a pointer already held would be overwritten without being released.
    void** Out() { return reinterpret_cast<void**>(&p); }
    T* operator->() const { return p; }
};

constexpr std::uint32_t Columns = 1000;
constexpr std::uint32_t Rows = 500;
constexpr std::uint32_t Stride = Columns + 1;
// One more vertex than cells each way: 1001 x 501 = 501501 positions for 1000 x 500 cells.
constexpr std::uint32_t Positions = (Columns + 1) * (Rows + 1);
constexpr std::uint32_t Faces = 2 * Columns * Rows;

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Gives each position a normal of the same index, so one index triple serves as both the position
// face and the normal face of a triangle.
void FillGrid(IFXAuthorCLODMesh& mesh)
{
    IFXAuthorMeshDesc desc;
    desc.faceCount = Faces;
    desc.positionCount = Positions;
    desc.normalCount = Positions;
    desc.materialCount = 1;
    mesh.Allocate(desc);
    mesh.SetMeshDesc(desc);
    for (std::uint32_t y = 0; y <= Rows; ++y) {
        for (std::uint32_t x = 0; x <= Columns; ++x) {
            const std::uint32_t v = y * Stride + x;
            // Points lie 0.01 apart, with a small relief of 0 to 0.007: at x = 5, y = 3 the XOR is
            // 6 and the height 0.006.
            mesh.SetPosition(v, IFXVector3(float(x) * 0.01f, float(y) * 0.01f, float((x ^ y) & 7) * 0.001f));
            mesh.SetNormal(v, IFXVector3(0.0f, 0.0f, 1.0f));
        }
    }
    std::uint32_t f = 0;
    for (std::uint32_t y = 0; y < Rows; ++y) {
        for (std::uint32_t x = 0; x < Columns; ++x) {
            const std::uint32_t v = y * Stride + x;
            // Both triangles share the diagonal from v to v + Stride + 1 and run counterclockwise
            // seen from +z, which agrees with the normals. The first cell gives (0, 1, 1002) and
            // (0, 1002, 1001).
            const IFXAuthorFace lower(v, v + 1, v + Stride + 1);
            const IFXAuthorFace upper(v, v + Stride + 1, v + Stride);
            mesh.SetPositionFace(f, lower);
            mesh.SetNormalFace(f, lower);
            // The increment sits in the last call for each triangle, so the three calls address
            // the same face.
            mesh.SetFaceMaterial(f++, 0);
            mesh.SetPositionFace(f, upper);
            mesh.SetNormalFace(f, upper);
            mesh.SetFaceMaterial(f++, 0);
        }
    }
}

void BM_FillCompileWrite(benchmark::State& state)
{
    // Installed before the registry starts, so that the layer's allocations from then on are
    // counted.
    IFXSetMemoryFunctions(&CountedMalloc, &CountedFree, &CountedRealloc);
    const std::string path = "/tmp/bench_ifx_write.u3d";
    const std::wstring widePath(path.begin(), path.end());
    // The mesh's own arrays: positions, normals, position faces, normal faces and face materials.
    const double meshBytes = 2.0 * Positions * sizeof(IFXVector3) + 2.0 * Faces * sizeof(IFXAuthorFace) +
                             double(Faces) * sizeof(std::uint32_t);
    // Each phase's best time over the iterations: the machine is shared, the best run is the
    // least disturbed one.
    double fill = 1e9, compile = 1e9, write = 1e9, total = 1e9, peak = 0;

    for (auto _ : state) {
        IFXComponentRegistry::Start();
        // Read after the registry has started, so its start-up memory is left out of the peak.
        const std::size_t baseline = liveBytes.load();
        ResetPeak();
        {
            // The Refs of this block are released in reverse order of declaration, all before the
            // registry is stopped below.
            Ref<IFXCoreServices> services;
            IFXComponentRegistry::CreateComponent(CID_CIFXCoreServices, IID_IFXCoreServices, services.Out());
            services->Initialize(0, 1.0);
            Ref<IFXSceneGraph> sceneGraph;
            services->GetSceneGraph(IID_IFXSceneGraph, sceneGraph.Out());
            Ref<IFXPalette> nodes, resources;
            sceneGraph->GetPalette(IFX_PALETTE_NODE, &nodes.p);
            sceneGraph->GetPalette(IFX_PALETTE_MODEL_RESOURCE, &resources.p);
            Ref<IFXNode> world;
            nodes->GetEntryObjectAs(0, IID_IFXNode, world.Out());

            auto start = std::chrono::steady_clock::now();
            Ref<IFXAuthorCLODMesh> mesh;
            IFXComponentRegistry::CreateComponent(CID_CIFXAuthorMesh, IID_IFXAuthorCLODMesh, mesh.Out());
            FillGrid(*mesh.p);
            const double fillTime = Seconds(start);

            start = std::chrono::steady_clock::now();
            Ref<IFXAuthorGeomCompiler> compiler;
            IFXComponentRegistry::CreateComponent(CID_CIFXAuthorGeomCompiler, IID_IFXAuthorGeomCompiler,
                                                  compiler.Out());
            compiler->SetSceneGraph(sceneGraph.p);
            IFXAuthorGeomCompileParams params;
            params.clodGeneration = 0;
            Ref<IFXAuthorCLODResource> resource;
            compiler->Compile(IFXString(L"Grid"), mesh.p, &resource.p, 0, &params);
            mesh.~Ref();  // the export drops the author mesh once compiled
            mesh.p = nullptr;
            Ref<IFXModel> model;
            IFXComponentRegistry::CreateComponent(CID_CIFXModel, IID_IFXModel, model.Out());
            Ref<IFXMarker> marker;
            model->QueryInterface(IID_IFXMarker, marker.Out());
            marker->SetSceneGraph(sceneGraph.p);
            // Used twice: first for the node's index, then overwritten with the resource's index,
            // which is the one the model's resource client needs.
            std::uint32_t id = 0;
            nodes->Add(IFXString(L"Grid"), &id);
            nodes->SetEntryObject(id, model.p);
            resources->Add(IFXString(L"Grid"), &id);
            resources->SetEntryObject(id, resource.p);
            Ref<IFXResourceClient> client;
            model->QueryInterface(IID_IFXResourceClient, client.Out());
            client->SetResourceIndex(id);
            model->AddParent(world.p);
            const double compileTime = Seconds(start);

            start = std::chrono::steady_clock::now();
            Ref<IFXWriteManager> manager;
            IFXComponentRegistry::CreateComponent(CID_CIFXWriteManager, IID_IFXWriteManager, manager.Out());
            manager->Initialize(services.p);
            Ref<IFXWriteBuffer> buffer;
            IFXComponentRegistry::CreateComponent(CID_CIFXStdioWriteBufferX, IID_IFXWriteBuffer, buffer.Out());
            Ref<IFXStdio> stdio;
            buffer->QueryInterface(IID_IFXStdio, stdio.Out());
            // Each later step runs only if those before it succeeded, so result keeps the first
            // failure.
            IFXResult result = stdio->Open(widePath.c_str());
            if (IFXSucceeded(result)) result = sceneGraph->MarkAll();
            if (IFXSucceeded(result)) result = manager->Write(buffer.p, IFX_WRITE_ALL);
            if (IFXSucceeded(result)) result = stdio->Close();
            const double writeTime = Seconds(start);
            fill = std::min(fill, fillTime);
            compile = std::min(compile, compileTime);
            write = std::min(write, writeTime);
            // The best total is a minimum of its own and can exceed the sum of the best phases:
            // runs of 1+2+3 and 2+1+3 give 6, while the phase minima add up to 5.
            total = std::min(total, fillTime + compileTime + writeTime);
            if (IFXFailed(result)) {
                // This does not leave the loop body, so the references are still released and the
                // registry still stopped.
                state.SkipWithError("writing failed");
            }
        }
        // Unlike the times, the highest value over the iterations is kept.
        peak = std::max(peak, double(peakBytes.load() - baseline));
        IFXComponentRegistry::Stop();
    }
    state.counters["fill_s"] = fill;
    state.counters["compile_s"] = compile;
    state.counters["write_s"] = write;
    state.counters["total_s"] = total;
    state.counters["mesh_MB"] = meshBytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_per_mesh"] = peak / meshBytes;
    // Measures the file left by the last iteration; if it cannot be opened, the counter is simply
    // absent.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file) {
        std::fseek(file, 0, SEEK_END);
        state.counters["file_MB"] = double(std::ftell(file)) / 1e6;
        std::fclose(file);
    }
}

} // namespace

// The time the library itself reports also covers starting and stopping the registry, which the
// phase counters leave out.
BENCHMARK(BM_FillCompileWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
