// The continuous-beam engine side by side with the independent superposition solver
// (ReferenceBeam.h), both producing every scheme and the envelope on the same grid.
//
// Time: both run interleaved on the same beam in every iteration, each timed on its own,
// so the machine's load falls on both alike; the counter "ratio" is engine time over
// reference time.
// Instructions: after the timings the program runs itself once more under
// valgrind --tool=callgrind (when valgrind is on the PATH) and prints the instructions per
// call of each and their ratio; callgrind counts them the same on every run. Pass
// --no-instructions to skip that.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <benchmark/benchmark.h>

#include "analysis/statics/ContinuousBeam.h"

#include "ReferenceBeam.h"

namespace {

struct Beam {
    double L = 4.2, G = 2.4, GammaG = 1.2, Q = 3.0, GammaQ = 1.4, EJ = 2.9e4, KdefG = 0.6,
           KdefQ = 0.25;
};

struct Sides {
    std::unique_ptr<StaticsEngine> Engine = std::make_unique<StaticsEngine>();
    std::unique_ptr<TSchemeResult> First = std::make_unique<TSchemeResult>();
    std::unique_ptr<TEnvelope> Envelope = std::make_unique<TEnvelope>();
    std::unique_ptr<reference::Result> Ref = std::make_unique<reference::Result>();

    __attribute__((noinline)) void RunEngine(int N, const Beam& b)
    {
        const bool ok = Engine->ObliczStatyke(N, *First, b.L, b.G, b.GammaG, b.Q, b.GammaQ, b.EJ,
                                              b.KdefG, b.KdefQ, *Envelope);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(Envelope->MdMax.Value);
    }
    __attribute__((noinline)) void RunReference(int N, const Beam& b)
    {
        reference::Calculate(N, b.L, b.G, b.GammaG, b.Q, b.GammaQ, b.EJ, b.KdefG, b.KdefQ, *Ref);
        benchmark::DoNotOptimize(Ref->Env.Md.Max.Value);
    }
};

void BM_EngineVsReference(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int n = static_cast<int>(state.range(0));
    const Beam beam;
    Sides sides;
    double tEngine = 0, tRef = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sides.RunEngine(n, beam);
        const auto t1 = Clock::now();
        sides.RunReference(n, beam);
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
    ->DenseRange(1, StaticsEngine::kMaxEngineSpans)
    ->Unit(benchmark::kMicrosecond);

constexpr int kCountedCalls = 20;
constexpr const char* kChildFlag = "--callgrind-child";

// Under callgrind: for every span count (or only Only), a warm-up call of each, then
// kCountedCalls of each collected and dumped on their own ("engine-N", "reference-N").
int CountUnderCallgrind(int Only)
{
    const Beam beam;
    Sides sides;
    for (int n = 1; n <= StaticsEngine::kMaxEngineSpans; ++n) {
        if (Only > 0 && n != Only) continue;
        sides.RunEngine(n, beam);
        sides.RunReference(n, beam);
        const std::string e = "engine-" + std::to_string(n);
        const std::string r = "reference-" + std::to_string(n);
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < kCountedCalls; ++i) sides.RunEngine(n, beam);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(e.c_str());
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < kCountedCalls; ++i) sides.RunReference(n, beam);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(r.c_str());
    }
    return 0;
}

// The instructions of each dump, by its trigger name.
std::map<std::string, double> ReadDumps(const std::filesystem::path& Dir)
{
    std::map<std::string, double> out;
    for (const auto& f : std::filesystem::directory_iterator(Dir)) {
        std::ifstream in(f.path());
        std::string line, name;
        double total = -1;
        while (std::getline(in, line)) {
            const std::string trigger = "desc: Trigger: Client Request: ";
            if (line.rfind(trigger, 0) == 0) name = line.substr(trigger.size());
            if (line.rfind("totals: ", 0) == 0) total = std::atof(line.c_str() + 8);
            if (line.rfind("summary: ", 0) == 0 && total < 0) total = std::atof(line.c_str() + 9);
        }
        if (!name.empty() && total >= 0) out[name] = total;
    }
    return out;
}

void PrintInstructionRatios(const char* Self)
{
    if (std::system("valgrind --version >/dev/null 2>&1") != 0) {
        std::printf("valgrind not found: no instruction counts\n");
        return;
    }
    char tmpl[] = "/tmp/statics-callgrind-XXXXXX";
    if (!mkdtemp(tmpl)) return;
    const std::filesystem::path dir(tmpl);
    const std::string cmd =
        "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file='" +
        (dir / "cg.out").string() + "' '" + Self + "' " + kChildFlag + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        std::printf("callgrind failed: no instruction counts\n");
    } else {
        const auto dumps = ReadDumps(dir);
        std::printf("\nInstructions per call (callgrind, %d calls each)\n", kCountedCalls);
        std::printf("%6s %14s %14s %8s\n", "spans", "engine", "reference", "ratio");
        for (int n = 1; n <= StaticsEngine::kMaxEngineSpans; ++n) {
            const auto e = dumps.find("engine-" + std::to_string(n));
            const auto r = dumps.find("reference-" + std::to_string(n));
            if (e == dumps.end() || r == dumps.end() || r->second <= 0) continue;
            std::printf("%6d %14.0f %14.0f %8.3f\n", n, e->second / kCountedCalls,
                        r->second / kCountedCalls, e->second / r->second);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace

int main(int argc, char** argv)
{
    bool instructions = true;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kChildFlag) == 0)
            return CountUnderCallgrind(i + 1 < argc ? std::atoi(argv[i + 1]) : 0);
        if (std::strcmp(argv[i], "--no-instructions") == 0)
            instructions = false;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (instructions) {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        PrintInstructionRatios(ec ? argv[0] : self.c_str());
    }
    return 0;
}
