// The continuous-beam engine side by side with the independent three-moment solver
// (ReferenceBeam.h): both run interleaved on the same beam in every iteration, each
// timed on its own, so the machine's load falls on both alike. The counter "ratio" is
// engine time over reference time.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "analysis/statics/ContinuousBeam.h"

#include "ReferenceBeam.h"

namespace {

void BM_EngineVsReference(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int n = static_cast<int>(state.range(0));
    auto engine = std::make_unique<TStaticsEngine>();
    auto first = std::make_unique<TSchemeResult>();
    auto envelope = std::make_unique<TEnvelope>();
    auto ref = std::make_unique<reference::Envelope>();
    double tEngine = 0, tRef = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool ok =
            engine->ObliczStatyke(n, *first, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25, *envelope);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(envelope->MdMax.Value);
        const auto t1 = Clock::now();
        reference::Solver(n, 4.2, 2.9e4).Combine(2.4, 1.2, 3.0, 1.4, 0.6, 0.25, *ref);
        benchmark::DoNotOptimize(ref->Md.Max);
        const auto t2 = Clock::now();
        tEngine += std::chrono::duration<double, std::micro>(t1 - t0).count();
        tRef += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double iters = static_cast<double>(state.iterations());
    state.counters["engine_us"] = tEngine / iters;
    state.counters["reference_us"] = tRef / iters;
    state.counters["ratio"] = tRef > 0 ? tEngine / tRef : 0;
}
BENCHMARK(BM_EngineVsReference)
    ->DenseRange(1, TStaticsEngine::kMaxEngineSpans)
    ->Unit(benchmark::kMicrosecond);

} // namespace
