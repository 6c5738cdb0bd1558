/*
 * Builds three notebook pages with the section's size inputs and ties those inputs to the element
 * record. The Build functions give each control an object name, and Connect later refers to the
 * edits by the same names, so a name changed in one place must be changed in the other. The width
 * and the height each appear on all three pages but are stored in one field each.
 */
#include "app/pages/SectionPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "app/input/InputBinder.h"
#include "app/input/PageBuilder.h"

namespace {

// These texts repeat the limits passed to AddEditRow in centimetres, so a changed limit needs its
// text changed too: 2.5 goes with kWidthMin25, 1.9 with kWidthMin19.
const char* const kWidthMin25 = "Minimalna szerokość przekroju  -  2,5 cm";
const char* const kWidthMin19 = "Minimalna szerokość przekroju  -  1,9 cm";
const char* const kWidthMax = "Maksymalna wartość 100 cm.";
const char* const kHeightMin = "Minimalna wartość 1,9 cm.";
const char* const kHeightMax = "Maksymalna wartość 200 cm.";

// Returns the page and hands its grid back through Grid. The cast is unchecked, so
// MakeNotebookPage must give the page a box layout. Column 2 takes the spare width, which keeps
// the labels and edits in columns 0 and 1 together.
QWidget* Page(const char* Title, QGridLayout*& Grid) {
    QWidget* page = MakeNotebookPage(QString::fromUtf8(Title));
    Grid = new QGridLayout;
    static_cast<QBoxLayout*>(page->layout())->insertLayout(1, Grid);
    Grid->setColumnStretch(2, 1);
    return page;
}

} // namespace

namespace SectionPage {

QWidget* BuildPrzekroj() {
    QGridLayout* g = nullptr;
    QWidget* page = Page("Wymiary przekroju", g);
    page->setObjectName(QStringLiteral("Przekroj"));
    AddEditRow<TTimberEdit>(g, 0, {"bk1", "Szerokość                   b [cm] =", 2.5, 100,
                                   kWidthMin25, kWidthMax});
    AddEditRow<TTimberEdit>(g, 1, {"hk1", "Wysokość                   h [cm] =", 1.9, 200,
                                   kHeightMin, kHeightMax});
    return page;
}

QWidget* BuildPlatew() {
    QGridLayout* g = nullptr;
    QWidget* page = Page("Wymiary przekroju", g);
    page->setObjectName(QStringLiteral("Platew"));
    AddEditRow<TTimberEdit>(g, 0, {"bk2", "Szerokość b [cm] =", 1.9, 100, kWidthMin19, kWidthMax});
    AddEditRow<TTimberEdit>(g, 1, {"hk2", "Wysokość h [cm] =", 1.9, 200, kHeightMin, kHeightMax});
    auto* notch = new QLabel(QStringLiteral("Zacios krokwi  na podporach "), page);
    notch->setObjectName(QStringLiteral("Label50"));
    g->addWidget(notch, 2, 0, 1, 2);
    auto* tk = AddEditRow<TSpeedRealEdit>(g, 3, {"tk1", "t_k_ [cm] = ", 0, 200, "", "", 1});
    // Relies on AddEditRow having put the row's label in column 0; an empty cell would give a null
    // item here.
    g->itemAtPosition(3, 0)->widget()->setObjectName(QStringLiteral("MathLabel57"));
    // Shown, not edited, until the rafter inputs with their notch rule and dialog come.
    tk->SetSpeedButtonVisible(false);
    tk->SetEnabled(false);
    return page;
}

QWidget* BuildWzmocniony() {
    QGridLayout* g = nullptr;
    QWidget* page = Page("Przekrój wzmocniony", g);
    page->setObjectName(QStringLiteral("Przekroj-wzmocniony"));
    AddEditRow<TTimberEdit>(g, 0, {"bk5", "Szerokość                   b [cm] =", 1.9, 100,
                                   kWidthMin19, kWidthMax});
    AddEditRow<TTimberEdit>(g, 1, {"hk5", "Wysokość                   h [cm] =", 1.9, 200,
                                   kHeightMin, kHeightMax});
    g->addWidget(new QLabel(QStringLiteral("Ceownik"), page), 2, 0);
    // Neither combo box gets items here, and Connect does not bind them.
    auto* channel = new QComboBox(page);
    channel->setObjectName(QStringLiteral("ceowniksize1"));
    g->addWidget(channel, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Stal"), page), 3, 0);
    auto* steel = new QComboBox(page);
    steel->setObjectName(QStringLiteral("stalBox1"));
    g->addWidget(steel, 3, 1);
    return page;
}

// Each edit is bound to the shared field with the other two as its mirrors: for "bk1" they are
// "bk2" and "bk5".
void Connect(InputBinder& Binder) {
    const QStringList widths = {"bk1", "bk2", "bk5"};
    const QStringList heights = {"hk1", "hk2", "hk5"};
    for (const QString& w : widths) {
        QStringList mirrors = widths;
        mirrors.removeAll(w);
        Binder.Add(w, mirrors, LUMORA_FIELD(Params.Width));
    }
    for (const QString& h : heights) {
        QStringList mirrors = heights;
        mirrors.removeAll(h);
        Binder.Add(h, mirrors, LUMORA_FIELD(Params.Height));
    }
    Binder.Add(QStringLiteral("tk1"), {}, LUMORA_FIELD(Params.NotchDepth));
}

} // namespace SectionPage
