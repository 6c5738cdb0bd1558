// Speed of one fastener calculation: it runs on every change of an input of the joint.

#include <benchmark/benchmark.h>

#include "model/record/ElementRec.h"

#include "analysis/fastener/Lacznik.h"

namespace {

// The timber classes of a run without user files.
const Timber03150Service Timber;

TParametryObliczen Params()
{
    TParametryObliczen p{};
    p.TimberClass.Set("C24");
    p.ServiceClass = 0;
    p.LoadDurationClass = 2;
    return p;
}

TDaneLacznika Joint(int JointType, int Kind, double d, double ts)
{
    TDaneLacznika c{};
    c.Member2Class.Set("C30");
    c.JointType = JointType;
    c.FastenerKind = static_cast<std::uint8_t>(Kind);
    c.BoltClass = 1;
    c.Diameter = d;
    c.Length = 100;
    c.Thickness1 = 3.8;
    c.Thickness2 = 6;
    c.PlateThickness = ts;
    c.Angle2 = 90;
    return c;
}

void Run(benchmark::State& State, const TDaneLacznika& Connection)
{
    const TParametryObliczen p = Params();
    TWynikiObliczen r;
    CalcTrace trace;
    for (auto _ : State) {
        benchmark::DoNotOptimize(ObliczLacznik(trace, p, Connection, r, Timber));
        benchmark::DoNotOptimize(r.FastenerRd);
    }
}

// Nail in single shear: six Johansen modes and the anchorage check.
void BM_ObliczLacznikNail(benchmark::State& State) { Run(State, Joint(0, 4, 4.0, 2)); }
// Bolt M12 and an 8 mm steel plate: thin and thick plate modes, interpolated.
void BM_ObliczLacznikBoltPlate(benchmark::State& State) { Run(State, Joint(1, 1, 12, 8)); }

} // namespace

BENCHMARK(BM_ObliczLacznikNail);
BENCHMARK(BM_ObliczLacznikBoltPlate);
