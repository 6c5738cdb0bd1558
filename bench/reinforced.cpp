// Speed of the reinforced-beam calculation, which runs after every change of its input.

#include <benchmark/benchmark.h>

#include "model/record/ElementRec.h"

#include "analysis/reinforced/BelkaWzmocniona.h"

namespace {

// The timber classes and steel grades of a run without user files.
const Timber03150Service Timber;
const Steel03200Service Steel;

// C24 10 × 20 cm with two C 80 channels of St3, both moments and the deflection trace.
void BM_ObliczBelkaWzmocniona(benchmark::State& state)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = 7;
    P.TimberClass.Set("C24");
    P.LoadDurationClass = 2;
    P.Width = 10;
    P.Height = 20;
    P.My = 10;
    P.Mz = 1;
    P.EffectiveSpan = 4;
    P.DeflectionLimit = -1;
    TDaneDodatkowe& X = E.Extra;
    X.ReinforcedCheck = 1;
    X.Channel.Name.Set("C 80");
    X.Channel.Tw = 6;
    X.Channel.Tf = 8;
    X.Channel.Ix = 106;
    X.Channel.Iy = 19.4;
    X.Channel.Wx = 26.5;
    X.Channel.Wy = 6.36;
    X.OneSided = 0;
    X.SteelGrade.Set("St3");
    X.AlphaK = 1;
    X.AlphaKz = 1;
    X.Myk = 7;
    X.Mzk = 0.5;
    CalcTrace trace;
    TWynikiObliczen result;
    for (auto _ : state) {
        const std::uint8_t status = ObliczBelkaWzmocniona(trace, P, X, result, Timber, Steel);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(result.ChannelRatioX);
    }
}
BENCHMARK(BM_ObliczBelkaWzmocniona);

} // namespace
