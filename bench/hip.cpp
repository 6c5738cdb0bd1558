// The hip and valley rafter calculation with every load and all three segments, as the
// main window runs it on each change of an input.

#include <memory>

#include <benchmark/benchmark.h>

#include "model/record/ElementRec.h"

#include "analysis/hip/KrokiewKoszowa.h"

namespace {

// The timber classes of a run without user files.
const Timber03150Service Timber;

std::unique_ptr<TElementRec> HipElement(bool Valley)
{
    auto E = std::make_unique<TElementRec>();
    TParametryObliczen& p = E->Params;
    p.Kind = 3;
    p.TimberClass.Set("C24");
    p.ServiceClass = 0;
    p.ValleyRafter = Valley;
    p.DoubleSection = !Valley;
    p.Width = 8;
    p.Height = 22;
    p.NotchDepth = 3;
    p.RoofSlope = 35;
    p.DifferentSlopes = 1;
    p.DimensionsInPlan = 1;
    p.CantileverLength = 0.8;
    p.MiddleLength = 3.5;
    p.UpperLength = 2;
    p.RoofDeadLoad = 0.9;
    p.InsulationLoad = 0.35;
    p.SnowLoad = 0.9;
    p.WindPressure = 0.3;
    p.DeadLoadGammaF = 1.1;
    p.InsulationGammaF = 1.2;
    p.SnowGammaF = 1.5;
    p.HipRafterSelfWeight = 1;
    p.InsulationRange = 0;
    p.HipRafterOption = 0b000100;
    E->Extra.WindSuction = -0.25;
    E->Buckling.WindGammaF = 1.3;
    E->Extra2.SlopeB = 45;
    E->Extra2.SnowLoadB = 1.1;
    E->Extra2.WindPressureB = 0.35;
    E->Extra2.WindSuctionB = -0.2;
    return E;
}

void BM_ObliczKrokiewKoszowa(benchmark::State& state)
{
    const auto E = HipElement(state.range(0) != 0);
    auto R = std::make_unique<TWynikiObliczen>();
    CalcTrace Trace;
    // Second argument 0: nobody reads the trace, its lines are not made.
    Trace.SetActive(state.range(1) != 0);
    if (ObliczKrokiewKoszowa(Trace, E->Params, E->Extra, E->Buckling, E->Extra2, *R, Timber) != 0) {
        state.SkipWithError("the case does not calculate");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ObliczKrokiewKoszowa(Trace, E->Params, E->Extra, E->Buckling, E->Extra2, *R, Timber));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ObliczKrokiewKoszowa)->ArgsProduct({{0, 1}, {1, 0}})->ArgNames({"valley", "trace"});

} // namespace
