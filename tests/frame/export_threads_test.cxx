// Exports and imports running in several threads at once do not interfere: each thread's files
// and models come out as they do alone. CI also runs this under ThreadSanitizer.

#include <TestExportFixture.hxx>
#include <TestModelFlattener.hxx>

#include <U3D_Reader.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>

#include <IFXComponentRegistry.hxx>

#include <gtest/gtest.h>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quelt;
using namespace quelt::testing;

constexpr int theThreads = 8;
constexpr int theRounds = 6;

// A model of its own for every thread: `parts` placements of one part, spaced by the thread number.
ModelData_Model ThreadModel(int thread, int parts)
{
    const ModelData_Part part = MakePart(("Part" + std::to_string(thread)).c_str(), 2);
    ModelData_Assembly assembly(("Thread" + std::to_string(thread)).c_str());
    for (int i = 0; i < parts; ++i) {
        gp_Trsf trsf;
        trsf.SetTranslation(gp_Vec(double(thread), double(i), 0.0));
        assembly.AddInstance(ModelData_Instance(part, ModelData_Transformation(trsf)));
    }
    return ModelWithRoots({assembly});
}

// One round: export the thread's model, import the file again and check what came back.
bool ExportAndImport(int thread, int round)
{
    const int parts = 1 + (thread + round) % 5;
    const Base_UTF16String path(OutputPath("threads_") + std::to_string(thread) +
                                ".u3d");
    U3D_Writer writer;
    if (!writer.Transfer(ThreadModel(thread, parts), ModelData_SceneGraphElementFilter()) ||
        !writer.WriteFile(path)) {
        return false;
    }
    U3D_Reader reader;
    ModelData_Model imported;
    if (!reader.ReadFile(path) || !reader.Transfer(imported)) {
        return false;
    }
    const TestModelFlattener sets(imported);
    if (sets.Sets().size() != std::size_t(2 * parts)) {
        return false;
    }
    for (const WorldTriangleSet& set : sets.Sets()) {
        if (set.corners.empty() || set.corners[0][0] != double(thread)) {
            return false;
        }
    }
    return true;
}

TEST(ExportThreads, EightThreadsExportAndImportAtOnce)
{
    std::atomic<int> failures{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < theThreads; ++t) {
        threads.emplace_back([t, &failures, &ready] {
            // Start together, so that the scenes' registry starts and stops overlap.
            ++ready;
            while (ready.load() < theThreads) {
                std::this_thread::yield();
            }
            for (int round = 0; round < theRounds; ++round) {
                if (!ExportAndImport(t, round)) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(IFXComponentRegistry::StartCount(), 0u);
}

} // namespace
