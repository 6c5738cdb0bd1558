#pragma once
// One input page of the main window, as the window sees every page: it builds its
// controls into the window's notebooks and tabs, binds them to the element's fields (how
// an edit is read into the element), fills what its rows do not cover from the element,
// and shows or hides what depends on the element's kind.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/record/ElementTexts.h"

#include "ui/app/ElementKinds.h"

class InputBinder;
class InputHost;
class QWidget;
class SettingsStore;
class RoofLoadCalculators;
class StaticsEngine;
class Timber03150Service;
struct TCommonColors;

// Where the pages put what they build: the pages of the three notebooks by their index,
// and the contents of the tabs that are no notebook.
enum TPageNotebook { NotebookSection, NotebookGeometry, NotebookLoads, kNotebookCount };

struct TPageSlots {
    std::array<std::map<int, QWidget*>, kNotebookCount> Notebooks;
    std::array<QWidget*, kTabCount> Tabs{};
};

// What the pages share of the window.
struct TPageContext {
    InputHost& Host;
    QWidget& Root; // holds every page's controls
    Timber03150Service& Timber;
    SettingsStore& Settings;
    StaticsEngine& Statics;
    const TCommonColors& Colors;
    std::string ProgramDir;
    RoofLoadCalculators* LoadCalculators = nullptr; // the windows behind the "..." buttons
    std::function<void()> Repaint;                   // the drawing pane
    std::function<void()> Refill;                    // every control from the element again
    std::function<void()> ShowKindPages;             // the pages and tabs of the element's kind
};

class InputPage {
public:
    virtual ~InputPage() = default;
    // Makes the page's controls and puts them into Slots.
    virtual void Build(TPageSlots& Slots) = 0;
    // Once the pages built with it exist: the binder's rows (how each control is read into
    // the element) and the handlers of the page's own rules.
    virtual void Bind(InputBinder& Binder) = 0;
    // After the binder filled its rows, with the window's updating flag set: what the
    // rows do not cover.
    virtual void Fill() {}
    // What shows for the element's kind beyond the notebooks' pages.
    virtual void ShowKind(int /*Kind*/) {}
    // Whether the page shows for elements of Kind. A page of every kind is built with the
    // window; the others are built, bound and filled when an element of theirs is first
    // shown.
    virtual bool ServesKind(int /*Kind*/) const { return true; }
    // A page was built after this one: what this page keeps of every page's controls takes
    // in the new page's too.
    virtual void PageAdded() {}
    // The drawing colours changed; Shown: the element's pictures are shown again too.
    virtual void ColorsChanged(bool /*Shown*/) {}
};

using TInputPages = std::vector<std::unique_ptr<InputPage>>;

// Every page of the main window, in the order they are bound and filled.
TInputPages MakeInputPages(const TPageContext& Context);

// The page of type P among Pages (nullptr when none is).
template <class P>
P* FindPage(const TInputPages& Pages)
{
    for (const auto& p : Pages)
        if (auto* q = dynamic_cast<P*>(p.get())) return q;
    return nullptr;
}
