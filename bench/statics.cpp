// Speed of the beam statics: the scheme solver alone and the whole continuous-beam
// envelope, which runs after every change of a beam's input.

#include <memory>

#include <benchmark/benchmark.h>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/BeamScheme.h"
#include "analysis/statics/ContinuousBeam.h"

namespace {

// Five spans of 4 m under a uniform load: six supports, one segment per span.
void BM_SolveBeamScheme(benchmark::State& state)
{
    TBeamPointList list;
    UstawPrzesla(5, list, 4.0);
    AddTrapezoidLoad(list, 0, 20, 3.5, 3.5);
    TBeamSolution solution;
    for (auto _ : state) {
        SolveBeamScheme(list, solution);
        benchmark::DoNotOptimize(solution.Reactions[3].Force);
    }
}
BENCHMARK(BM_SolveBeamScheme);

// A rafter: eaves cantilever, two supports, a free upper end, a partial load inserting
// two points; solved and sampled at 91 points as the rafter calculation does.
void BM_RafterSeries(benchmark::State& state)
{
    TBeamPointList list;
    MakeBeamPoint(0, list.Points[1], 0.0, 0, 1.2, 0, 0);
    MakeBeamPoint(1, list.Points[2], 0.6, 1.2, 1.2, 0, 0);
    MakeBeamPoint(1, list.Points[3], 4.6, 1.2, 1.2, 0, 0);
    MakeBeamPoint(0, list.Points[4], 7.1, 1.2, 0, 0, 0);
    list.Count = 4;
    AddTrapezoidLoad(list, 1.0, 3.0, 0.8, 0.8);
    TBeamSolution solution;
    for (auto _ : state) {
        SolveBeamScheme(list, solution);
        double sum = 0;
        for (int i = 0; i <= 90; ++i) {
            TXValue m;
            SchemeMomentAt(list, solution, m, 7.1 * i / 90);
            sum += m.X + SchemeDeflectionAt(list, solution, 7.1 * i / 90, 1000.0);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RafterSeries);

// The whole beam calculation's statics: N + 2 schemes, two rounds of envelopes, extremes.
void BM_ObliczStatyke(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto engine = std::make_unique<StaticsEngine>();
    auto first = std::make_unique<TSchemeResult>();
    auto envelope = std::make_unique<TEnvelope>();
    for (auto _ : state) {
        const bool ok =
            engine->ObliczStatyke(n, *first, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25, *envelope);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(envelope->MdMax.Value);
    }
}
BENCHMARK(BM_ObliczStatyke)
    ->DenseRange(1, 5)
    ->Arg(StaticsEngine::kMaxEngineSpans)
    ->Unit(benchmark::kMicrosecond);

} // namespace
