// Loading the user's steel grades file: the time must grow with the number of grades, not
// with its square (the names are checked against every grade already in the table).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "materials/steel/Steel03200.h"

namespace {

// A folder of its own holding "stal_03200.def" with Count grades of two ranges each.
std::string WriteGrades(int Count)
{
    char dir[] = "/tmp/lumora-bench-steel-XXXXXX";
    if (!::mkdtemp(dir)) return std::string();
    std::ofstream out(std::string(dir) + "/stal_03200.def", std::ios::binary);
    for (int i = 0; i < Count; ++i)
        out << "Gatunek\tS" << i << "\r\nt\tR_e,min\tR_m\tf_d\r\n16\t235\t360\t215\r\n"
            << "40\t225\t360\t205\r\n\r\n";
    return dir;
}

void BM_LoadUserSteels(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string dir = WriteGrades(count);
    for (auto _ : state) {
        Steel03200Service s;
        s.SetFolders(dir, "");
        s.Initialize();
        if (s.AllSteelList1.size() != std::size_t(count) + 7) state.SkipWithError("grades lost");
        benchmark::DoNotOptimize(s.Rows.data());
    }
    state.SetComplexityN(count);
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_LoadUserSteels)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
