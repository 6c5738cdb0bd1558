// Writes the two example projects through the program's own project writer:
//   generate_examples <data folder>
// "Przykład 1.tmbd" holds the members of a rafter roof, "Przykład 2.tmbd" those of a
// floor and its column; every element starts from the defaults of a new element.
#include <cstdio>
#include <string>
#include <vector>

#include "model/text/MessageBox.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

namespace {

struct Example {
    const char* Name;
    int Kind;
    const char* Description;
    void (*Adjust)(TElementRec&);
};

TElementRec Make(const SettingsStore& Settings, const Example& Ex)
{
    TElementRec e{};
    SetElementDefaults(Settings, e);
    e.Params.Kind = Ex.Kind;
    e.Name.Set(Ex.Name);
    e.Description.Set(Ex.Description);
    if (Ex.Adjust) Ex.Adjust(e);
    return e;
}

bool Write(const std::string& File, const char* Title, const std::vector<std::string>& Comments,
           const std::vector<Example>& List)
{
    MemorySettingsStore settings;
    TTarnList elements;
    for (const Example& ex : List) elements.push_back(Make(settings, ex));
    TParametryWydruku& print = elements[0].PrintParams;
    print.Title.Set(Title);
    print.Object.Set("Budynek mieszkalny jednorodzinny");
    print.ProjectNumber.Set("P/01");
    return SaveProjectFile(Comments, File, elements, static_cast<int>(elements.size()), 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_examples <data folder>\n");
        return 2;
    }
    std::string dir = argv[1];
    if (!dir.empty() && dir.back() != '/') dir += '/';

    const std::vector<Example> roof = {
        {"Łata", 1, "Łaty 4x5 cm pod dachówkę ceramiczną\r\nrozstaw krokwi 0,9 m", nullptr},
        {"Krokiew", 2, "Krokiew jętkowa 8x16 cm", nullptr},
        {"Krokiew narożna", 3, "Krokiew narożna dachu czterospadowego", nullptr},
        {"Płatew", 4, "Płatew pośrednia", nullptr},
        {"Słup", 9, "Słup pod płatwią",
         [](TElementRec& e) {
             e.Params.Width = 14;
             e.Params.Height = 14;
         }},
    };
    const std::vector<Example> floor = {
        {"Belka stropowa", 5, "Belka stropu drewnianego nad parterem", nullptr},
        {"Przekrój - zginanie", 0, "Sprawdzenie przekroju belki", nullptr},
        {"Łącznik", 8, "Połączenie na gwoździe",
         [](TElementRec& e) {
             e.Connection.Diameter = 4.0;
             e.Connection.Length = 100;
             e.Connection.Thickness1 = 2.5;
             e.Connection.Thickness2 = 2.5;
         }},
    };
    const bool ok =
        Write(dir + "Przykład 1.tmbd", "Więźba dachowa",
              {"Przykładowy projekt więźby dachowej.", "Wartości obciążeń są przykładowe."},
              roof) &&
        Write(dir + "Przykład 2.tmbd", "Strop drewniany",
              {"Przykładowy projekt stropu drewnianego."}, floor);
    return ok ? 0 : 1;
}
