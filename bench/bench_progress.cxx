// Cost of progress reporting on the hot paths of decoding: one child scope per face, and one unit step.

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>

#include <benchmark/benchmark.h>

namespace {

// Counts the notifications it receives, so that the observed run measures reporting to an observer
// that does next to no work itself.
class CountingObserver : public quelt::Base_ProgressStatus::Observer
{
public:
    void ChangedValue(quelt::Base_ProgressStatus&) override { ++changes; }
    long changes = 0;
};

// Both child-scope benchmarks run this body and differ only in whether the observer is registered,
// so the gap between their figures is the cost of notifying.
void ChildScopePerUnit(benchmark::State& state, bool observed)
{
    const auto units = static_cast<float>(state.range(0));
    quelt::Base_ProgressStatus status;
    CountingObserver observer;
    if (observed) {
        status.Register(observer);
    }
    for (auto _ : state) {
        // Opened anew in each pass on the one status; faces closes before top, in reverse order of
        // construction.
        quelt::Base_ProgressScope top(status);
        quelt::Base_ProgressScope faces(top, 80.0f);
        // The range equals the number of children, each given 1.0f below. The 1 << 20 units used
        // here convert to float exactly.
        faces.SetRange(0.0f, units);
        for (long i = 0; i < state.range(0); ++i) {
            quelt::Base_ProgressScope face(faces, 1.0f);
            benchmark::DoNotOptimize(face.WasCanceled());
        }
    }
    // Counts units rather than passes, so the reported rate is per child scope.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(observer.changes);
}

void BM_ChildScopePerUnit(benchmark::State& state)
{
    ChildScopePerUnit(state, false);
}

void BM_ChildScopePerUnitObserved(benchmark::State& state)
{
    ChildScopePerUnit(state, true);
}

void BM_IncrementPerUnit(benchmark::State& state)
{
    quelt::Base_ProgressStatus status;
    for (auto _ : state) {
        quelt::Base_ProgressScope top(status);
        top.SetRange(0.0f, static_cast<float>(state.range(0)));
        for (long i = 0; i < state.range(0); ++i) {
            top.Increment();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ChildScopePerUnit)->Arg(1 << 20);
BENCHMARK(BM_ChildScopePerUnitObserved)->Arg(1 << 20);
BENCHMARK(BM_IncrementPerUnit)->Arg(1 << 20);

BENCHMARK_MAIN();
