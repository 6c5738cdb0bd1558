// Writes the projects of the result fixture with the program's writer:
//   lumora-calc-projects OUTDIR [--repeat N FILE]
// makes OUTDIR/every-kind.tmbd: several elements of every kind (engine/FixtureElements.h)
// and the defaults of every kind. The elements are built field by field, so the file
// depends on no settings. --repeat also writes FILE with those elements repeated to N
// (a large project for measuring the tools).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

#include "engine/FixtureElements.h"

int main(int argc, char** argv)
{
    int repeat = 0;
    std::string repeatFile;
    if (argc == 5 && std::string(argv[2]) == "--repeat") {
        repeat = std::atoi(argv[3]);
        repeatFile = argv[4];
    }
    if ((argc != 2 && argc != 5) || (argc == 5 && repeat < 1)) {
        std::fprintf(stderr, "usage: lumora-calc-projects OUTDIR [--repeat N FILE]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);

    TTarnList list = fixture::Elements();
    // The defaults of every kind, the girder's (not calculated) among them.
    MemorySettingsStore store;
    for (int kind = 0; kind <= 9; ++kind) {
        TElementRec e;
        SetElementDefaults(store, e);
        list.push_back(fixture::Named(e, kind, "Domyślny " + std::to_string(kind)));
    }
    if (!SaveProjectFile({"Projekt wzorcowy", "wszystkie rodzaje"},
                         (out / "every-kind.tmbd").string(), list, int(list.size()), 3)) {
        std::fprintf(stderr, "lumora-calc-projects: the writer failed\n");
        return 1;
    }
    if (repeat > 0) {
        TTarnList many;
        for (int i = 0; i < repeat; ++i) {
            TElementRec e = list[static_cast<std::size_t>(i) % list.size()];
            e.Name.Set(e.Name.Get() + " #" + std::to_string(i + 1));
            many.push_back(e);
        }
        if (!SaveProjectFile({"Projekt wzorcowy", "powtórzony"}, repeatFile, many, int(many.size()),
                             0)) {
            std::fprintf(stderr, "lumora-calc-projects: the writer failed\n");
            return 1;
        }
    }
    return 0;
}
