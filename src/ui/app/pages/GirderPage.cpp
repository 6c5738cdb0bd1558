/*
 * Builds the three girder pages and ties their inputs to the element record, so that a change in
 * the geometry repaints the drawing. Build has to run first: it makes the pages, puts them into
 * the notebook slots and draws the type list's icons. Bind then looks the controls up by object
 * name under the context's root and attaches them to record fields. ColorsChanged redraws the same
 * icons when the palette changes. The repaint callback from the context is the one path from an
 * edit here to the drawing.
 */
#include "ui/app/pages/GirderPage.h"

#include <functional>
#include <string>

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "render/drawing/CommonColors.h"
#include "render/drawing/kinds/ProgramPictures.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/controls/DrawnIcon.h"

namespace {

// Hands the new grid back through the reference parameter. The cast needs MakeNotebookPage to give
// the page a box layout, since static_cast does not check it; the grid goes in at position 1 of
// that layout.
QWidget* Page(const char* Name, const char* Title, QGridLayout*& Grid)
{
    QWidget* p = MakeNotebookPage(QString::fromUtf8(Title));
    p->setObjectName(QLatin1String(Name));
    Grid = new QGridLayout;
    static_cast<QBoxLayout*>(p->layout())->insertLayout(1, Grid);
    Grid->setColumnStretch(2, 1);
    return p;
}

// The order matters: ShowTypePictures forms the picture name from the position, so the third text,
// at index 2, gets "DZW_TYP2".
const char* const kGirderTypes[4] = {"jednotrapezowy", "dwutrapezowy",
                                     "o zakrzywionej osi i stałej wysokości",
                                     "o zakrzywionej osi i zmiennej wysokości"};

QWidget* BuildPrzekroj()
{
    QGridLayout* g = nullptr;
    QWidget* page = Page("Dzwigar", "Dźwigar klejony", g);
    auto* b =
        AddEditRow<TTimberEdit>(g, 0, {"TimberEdit1", "Szerokość dźwigara   b =", 0, 100, "", ""});
    b->SetValue(8);
    b->SetEnabled(false);
    auto* panel2 = new QWidget(page);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* pg = new QGridLayout(panel2);
    pg->setContentsMargins(0, 0, 0, 0);
    AddEditRow<TSpinRealEdit>(pg, 0, {"hkal1", "h_kal_=", 0, 1000, "", ""});
    g->addWidget(panel2, 1, 0, 1, 2);
    return page;
}

// Repaint is handed to the edit rows that name a record field. The type list is no edit row, so
// Bind attaches it separately.
QWidget* BuildGeometria(const std::function<void()>& Repaint)
{
    QGridLayout* g = nullptr;
    QWidget* page = Page("dzwigar", "Dźwigar klejony", g);
    g->addWidget(new QLabel(QStringLiteral(" Wymiary dźwigara "), page), 0, 0, 1, 2);
    AddEditRow<TSpinRealEdit>(g, 1,
                              {"lc1", "Długość całtowica       l_c_ [m] =", 1, 20, "", "", 2,
                               "Params.GirderLength", Repaint})
        ->SetIncrement(0.1);
    AddEditRow<TSpinRealEdit>(g, 2,
                              {"alfa1", "@a@[!0!] =", 0, 80, "Minimalna wartość kąta - 0.",
                               "Maksymalna wartość kąta - 80.", 1, "Params.RoofSlope", Repaint})
        ->SetIncrement(0.5);
    g->addWidget(new QLabel(QStringLiteral(" Typ dźwigara "), page), 3, 0, 1, 2);
    auto* type = new QComboBox(page);
    type->setObjectName(QStringLiteral("dzwigar_typ1"));
    // Each type with its picture "DZW_TYP" + index (drawn by ShowTypePictures).
    type->setIconSize({60, 30});
    for (const char* t : kGirderTypes) type->addItem(QString::fromUtf8(t));
    g->addWidget(type, 4, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Rozpiętość w osiach podpór"), page), 5, 0, 1, 2);
    AddEditRow<TSpinRealEdit>(
        g, 6, {"leff_dz1", " l_eff_ [m] =", 1, 20, "", "", 2, "Params.EffectiveSpan", Repaint})
        ->SetIncrement(0.1);
    AddEditRow<TSpinRealEdit>(g, 7,
                              {"h1", "Wysokość dźwigara na podporze  h  =", 10, 10000, "", "", 1,
                               "Params.GirderHeight", Repaint})
        ->SetIncrement(5);
    AddEditRow<TSpinRealEdit>(g, 8, {"a_dz1", "Rozstaw osiowy wiązarów a [m] =", 1, 20, "", ""});
    return page;
}

// The lambda holds the index and the colour by value because DrawnIcon is given the function
// itself, not a finished picture. A second call replaces the icons with ones in the new colour.
void ShowTypePictures(QComboBox* Types, TColor Fill)
{
    if (!Types) return;
    for (int i = 0; i < Types->count(); ++i)
        Types->setItemIcon(i, DrawnIcon([i, Fill] {
                               return ProgramPicture("DZW_TYP" + std::to_string(i), Fill);
                           }));
}

QWidget* BuildObciazenia()
{
    QGridLayout* g = nullptr;
    QWidget* page = Page("Dzwigar", "Dźwigar", g);
    AddEditRow<TRealEdit>(g, 0, {"RealEdit1", "Obciążenie pionowe q_y_ =", 0, 100, "", "", 2});
    return page;
}

} // namespace

TGirderPage::TGirderPage(const TPageContext& Context) : ctx_(Context) {}

void TGirderPage::Build(TPageSlots& Slots)
{
    Slots.Notebooks[NotebookSection][2] = BuildPrzekroj();
    // Copied to a local so that the lambdas own the function and do not refer to this page. The
    // test inside them is needed because calling an empty std::function throws.
    const std::function<void()> Repaint = ctx_.Repaint;
    QWidget* geometry = BuildGeometria([Repaint] {
        if (Repaint) Repaint();
    });
    // Looked up under the page just built. ColorsChanged searches from the root instead, which
    // finds the list once the page has been placed there; until then it gets null and
    // ShowTypePictures returns at once.
    ShowTypePictures(geometry->findChild<QComboBox*>(QStringLiteral("dzwigar_typ1")),
                     ctx_.Colors[csDWypelnienie]);
    Slots.Notebooks[NotebookGeometry][5] = geometry;
    Slots.Notebooks[NotebookLoads][5] = BuildObciazenia();
}

void TGirderPage::Bind(InputBinder& B)
{
    const std::function<void()> Repaint = ctx_.Repaint;
    auto repaint = [Repaint] {
        if (Repaint) Repaint();
    };
    // The edits' rows as declared; alfa1 shows the element too, so that a stale value is
    // never stored on leaving.
    B.AddDeclared(ctx_.Root);
    B.Add(QStringLiteral("dzwigar_typ1"), "Params.GirderType", repaint);
}

void TGirderPage::ColorsChanged(bool /*Shown*/)
{
    ShowTypePictures(ctx_.Root.findChild<QComboBox*>(QStringLiteral("dzwigar_typ1")),
                     ctx_.Colors[csDWypelnienie]);
}
