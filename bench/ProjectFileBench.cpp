// Reading and writing a project of 500 elements (about 12 MB).

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

namespace {

constexpr int kElements = 500;

std::string BenchFile()
{
    // Both benchmarks use this one path, and each deletes the file once its loop ends, so they
    // must not run at the same time.
    return (std::filesystem::temp_directory_path() / "lumora-bench-project.tmbd").string();
}

TTarnList Project()
{
    MemorySettingsStore s;
    TTarnList list(kElements);
    for (int k = 0; k < kElements; ++k) {
        SetElementDefaults(s, list[k]);
        // Names run from "Element 1" to "Element 500", one above the index.
        list[k].Name.Set("Element " + std::to_string(k + 1));
    }
    return list;
}

const std::vector<std::string> kComments = {"Hala magazynowa", "Konstrukcja dachu", "Łódź"};

void BM_SaveProject(benchmark::State& state)
{
    // Built before the loop, so the timing covers saving alone.
    const TTarnList list = Project();
    const std::string file = BenchFile();
    for (auto _ : state) {
        bool ok = SaveProjectFile(kComments, file, list, kElements, 0);
        benchmark::DoNotOptimize(ok);
    }
    // The rate counts the in-memory size of 500 records per iteration, not the bytes of the file,
    // and leaves out the comments.
    state.SetBytesProcessed(state.iterations() * kElements * int64_t(sizeof(TElementRec)));
    std::filesystem::remove(file);
}

void BM_LoadProject(benchmark::State& state)
{
    const std::string file = BenchFile();
    SaveProjectFile(kComments, file, Project(), kElements, 0);
    for (auto _ : state) {
        // Declared inside the loop so each load starts from empty containers; freeing them is
        // timed too.
        TTarnList list;
        std::vector<std::string> comments;
        bool ok = LoadProjectFile(comments, file, list);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(list.data());
    }
    // Same byte basis as saving, so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * kElements * int64_t(sizeof(TElementRec)));
    std::filesystem::remove(file);
}

} // namespace

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
