#pragma once
// What the main window shows for an element kind: the results caption, the pages of the
// three notebooks and the visible tabs.

#include <array>
#include <string>

// Tabs of PageControl1, in order.
enum TPageTab {
    TabPrzekroj,
    TabDrewno,
    TabGeometria,
    TabObciazenia,
    TabLacznik,
    TabCharakterystyka,
    TabWarunki,
    kTabCount
};

struct TKindPages {
    int Notebook11 = -1; // -1: the notebook keeps its page
    int Notebook4 = -1;
    int Notebook12 = -1;
    std::array<bool, kTabCount> Tabs{};
};

TKindPages PagesOfKind(int Kind);

// The text of Panel9. CheckKindText: the selected check kind (kind 0); Hip: the hip
// rafter is chosen rather than the valley rafter (kind 3).
std::string ResultsCaption(int Kind, const std::string& CheckKindText, bool Hip);
