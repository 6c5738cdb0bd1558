// Writes the projects of the result fixture with the program's writer:
//   lumora-calc-projects OUTDIR
// makes OUTDIR/every-kind.tmbd: several elements of every kind (engine/FixtureElements.h)
// and the defaults of every kind. The elements are built field by field, so the file
// depends on no settings.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

#include "engine/FixtureElements.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumora-calc-projects OUTDIR\n");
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
    return 0;
}
