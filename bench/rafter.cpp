// The rafter and purlin calculations with every load, as the main window runs them on each
// change of an input.

#include "analysis/rafter/Rafter.h"

#include <memory>

#include <benchmark/benchmark.h>

#include "model/record/ElementRec.h"

#include "analysis/rafter/Purlin.h"

namespace {

// The timber classes of a run without user files.
const Timber03150Service Timber;

// Rafter: eaves cantilever, middle and upper segment (range 0: two supports and a
// cantilever; 1: three supports and a cantilever; 2: insulation over a user range).
std::unique_ptr<TElementRec> RafterElement(int Variant)
{
    auto E = std::make_unique<TElementRec>();
    TParametryObliczen& p = E->Params;
    p.Kind = 2;
    p.TimberClass.Set("C24");
    p.ServiceClass = 0;
    p.Width = 8;
    p.Height = 18;
    p.NotchDepth = 2;
    p.RoofSlope = 35;
    p.Spacing = 0.9;
    p.CantileverLength = 0.8;
    p.MiddleLength = 4.2;
    p.UpperLength = Variant == 0 ? 0.0 : 2.5;
    p.RafterSelfWeight = 1;
    p.RoofDeadLoad = 0.9;
    p.InsulationLoad = 0.35;
    p.SnowLoad = 0.9;
    p.WindPressure = 0.3;
    p.DeadLoadGammaF = 1.2;
    p.InsulationGammaF = 1.3;
    p.SnowGammaF = 1.5;
    p.InsulationRange = Variant == 2 ? 4 : 0;
    E->Extra.WindSuction = -0.25;
    E->Buckling.WindGammaF = 1.3;
    E->Extra2.InsulationFrom = 0.2;
    E->Extra2.InsulationTo = 0.7;
    return E;
}

// Purlin: support type from the range, with a cantilever for types 2, 4 and 5.
std::unique_ptr<TElementRec> PurlinElement(int Type)
{
    auto E = std::make_unique<TElementRec>();
    TParametryObliczen& p = E->Params;
    p.Kind = 4;
    p.TimberClass.Set("C24");
    p.ServiceClass = 0;
    p.Width = 14;
    p.Height = 20;
    p.PurlinType = Type;
    p.PurlinSpan = 4.5;
    p.StrutDistance = 0.9;
    p.PurlinDeadLoad = 2.2;
    p.PurlinDeadGammaF = 1.2;
    p.PurlinSnowLoad = 2.0;
    p.SnowGammaF = 1.5;
    p.PurlinWindY = 0.4;
    p.PurlinWindZ = 0.3;
    p.PurlinSelfWeight = 1;
    p.PurlinExtraLoad = 1;
    p.PurlinExtraDead = 0.3;
    p.PurlinExtraDeadGammaF = 1.2;
    p.PurlinExtraVariable = 0.5;
    p.PurlinExtraVariableGammaF = 1.4;
    E->Extra.PurlinWindYMin = -0.5;
    E->Extra.PurlinWindZMin = 0.2;
    E->Buckling.WindGammaF = 1.3;
    E->Buckling.PurlinCantilever = Type == 2 || Type == 4 || Type == 5;
    E->Buckling.PurlinCantileverLength = 1.0;
    E->Extra2.PurlinVariableDuration = 2;
    return E;
}

void BM_ObliczKrokiew(benchmark::State& state)
{
    const auto E = RafterElement(static_cast<int>(state.range(0)));
    auto R = std::make_unique<TWynikiObliczen>();
    CalcTrace Trace;
    // Second argument 0: nobody reads the trace, its lines are not made.
    Trace.SetActive(state.range(1) != 0);
    if (ObliczKrokiew(Trace, E->Params, E->Extra, E->Buckling, E->Extra2, *R, Timber) != 0) {
        state.SkipWithError("the case does not calculate");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ObliczKrokiew(Trace, E->Params, E->Extra, E->Buckling, E->Extra2, *R, Timber));
    }
}
BENCHMARK(BM_ObliczKrokiew)->ArgsProduct({{0, 1, 2}, {1, 0}})->ArgNames({"case", "trace"});

void BM_ObliczPlatew(benchmark::State& state)
{
    const auto E = PurlinElement(static_cast<int>(state.range(0)));
    auto R = std::make_unique<TWynikiObliczen>();
    CalcTrace Trace;
    // Second argument 0: nobody reads the trace, its lines are not made.
    Trace.SetActive(state.range(1) != 0);
    if (ObliczPlatew(Trace, E->Params, E->Extra, E->Buckling, E->Extra2, *R, Timber) != 0) {
        state.SkipWithError("the case does not calculate");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ObliczPlatew(Trace, E->Params, E->Extra, E->Buckling, E->Extra2, *R, Timber));
    }
}
BENCHMARK(BM_ObliczPlatew)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 6, 1), {1, 0}})
    ->ArgNames({"type", "trace"});

} // namespace
