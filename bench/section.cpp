// Section design of a built-up I section (gamma method, part checks, stability) and a
// column with a moment, with the trace written as in the program.

#include <benchmark/benchmark.h>

#include "analysis/section/Przekroj.h"

#include "BuiltUpSection.h"

namespace {

// The timber classes of a run without user files.
const Timber03150Service Timber;

TParametryObliczen BuiltUpParams()
{
    TParametryObliczen p{};
    SetBuiltUpSection(p);
    p.ServiceClass = 0;
    p.DeflectionLimit = -2;
    p.EffectiveSpan = 4;
    return p;
}

void BM_ObliczPrzekrojBuiltUp(benchmark::State& state)
{
    const TParametryObliczen p = BuiltUpParams();
    static TDaneDodatkowe extra{};
    TWynikiObliczen r;
    CalcTrace trace;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ObliczPrzekroj(&trace, p, extra, r, Timber));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ObliczPrzekrojBuiltUp);

void BM_ObliczSlup(benchmark::State& state)
{
    TParametryObliczen p = BuiltUpParams();
    p.SectionShape = 1;
    p.Width = p.Height = 14;
    p.Span = 3;
    TDaneWyboczenia buckling{};
    buckling.MuY = 1.0;
    buckling.MuZ = 0.7;
    static TDaneDodatkowe extra{};
    TWynikiObliczen r;
    CalcTrace trace;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ObliczSlup(&trace, p, buckling, extra, r, Timber));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ObliczSlup);

} // namespace
