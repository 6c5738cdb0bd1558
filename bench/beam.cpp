// The beam calculation as the recalculation runs it after every keystroke: a C24 beam
// on five spans, statics envelope and all checks.
#include "analysis/beam/Beam.h"

#include <memory>

#include <benchmark/benchmark.h>

#include "model/record/ElementRec.h"

namespace {

// The timber classes of a run without user files.
const Timber03150Service Timber;

TParametryObliczen FiveSpanBeam()
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = 5;
    P.TimberClass.Set("C24");
    P.Width = 10;
    P.Height = 20;
    P.EffectiveSpan = 4;
    P.BeamScheme = 4;
    P.SupportWidth = 10;
    P.BeamDeadLoad = 2;
    P.BeamDeadGammaF = 1.1;
    P.BeamVariableLoad = 3;
    P.BeamVariableGammaF = 1.4;
    P.BeamVariableDuration = 2;
    P.BeamSelfWeight = 1;
    P.DeflectionLimit = -1;
    return P;
}

// With the statics window's engine, as the program calls it.
void BM_ObliczBelke5Spans(benchmark::State& State)
{
    const TParametryObliczen P = FiveSpanBeam();
    auto Engine = std::make_unique<StaticsEngine>();
    auto Env = std::make_unique<TEnvelope>();
    TWynikiObliczen R;
    CalcTrace Trace;
    for (auto _ : State) {
        benchmark::DoNotOptimize(ObliczBelke(Trace, P, R, *Env, *Engine, Timber));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ObliczBelke5Spans)->Unit(benchmark::kMicrosecond);

// With a private engine made for each call.
void BM_ObliczBelke5SpansOwnEngine(benchmark::State& State)
{
    const TParametryObliczen P = FiveSpanBeam();
    auto Env = std::make_unique<TEnvelope>();
    TWynikiObliczen R;
    CalcTrace Trace;
    for (auto _ : State) {
        benchmark::DoNotOptimize(ObliczBelke(Trace, P, R, *Env, Timber));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ObliczBelke5SpansOwnEngine)->Unit(benchmark::kMicrosecond);

} // namespace
