// The context menus of the main window's drawing and results panes.
#include <algorithm>
#include <cmath>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>

#include "ui/platform/SlotGuard.h"

#include "ui/app/Panes.h"
#include "ui/app/TarnworkDlg.h"

// Builds the drawing pane's menu once and keeps its actions in members, so their check marks
// outlive each popup, while the results pane's menu is built anew on each request. A right click
// on pb2_ goes through ShowDrawingMenu, which first lets UpdateDrawingMenu fit the items to the
// active element's kind and the Continuous switch. pb2_ must exist before this runs, and
// UpdateDrawingMenu may run only afterwards, since it uses the actions unchecked.
// UpdateResultsHeight stands apart and sizes the bottom panel from the text's height.
void TTarnworkDlg::BuildPaneMenus()
{
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* Name, const char* Caption, bool Checked) {
        QAction* a = popupMenu1_->addAction(QString::fromUtf8(Caption));
        a->setObjectName(QLatin1String(Name));
        a->setCheckable(true);
        a->setChecked(Checked);
        return a;
    };
    charPrzekroju1_ = item("CharPrzekroju1", "Charakterystyka przekroju", true);
    connect(charPrzekroju1_, &QAction::toggled, pb2_, qOverload<>(&QWidget::update));
    auto* group = new QActionGroup(this);
    const std::pair<const char*, const char*> diagrams[] = {
        {"SBMo1", "Obwiednia momentów obliczeniowych"},
        {"SBMk1", "Obwiednia momentów charakterystycznych"},
        {"SBMkd1", "Obwiednia momentów charakt. dług."},
        {"SBST1", "Obwiednia sił tnących"},
        {"SBUG1", "Obwiednia ugięć"}};
    for (const auto& [name, caption] : diagrams) {
        // The list is empty only on the first pass, so SBMo1 starts checked, and the exclusive
        // group then keeps exactly one diagram chosen.
        QAction* a = item(name, caption, beamDiagrams_.empty());
        group->addAction(a);
        // A new choice toggles two actions of the group, so triggered repaints once where toggled
        // would do it twice.
        connect(a, &QAction::triggered, pb2_, qOverload<>(&QWidget::update));
        beamDiagrams_.push_back(a);
    }
    sbrp1_ = item("SBRP1", "Reakcje podporowe", false);
    connect(sbrp1_, &QAction::toggled, pb2_, qOverload<>(&QWidget::update));
    // Shares its caption with sbrp1_, but the two are shown for different kinds. This choice is
    // stored in the element, so changing it marks the project modified.
    reakcje1_ = item("Reakcjepodporowe1", "Reakcje podporowe", false);
    // Unlike toggled, triggered is not emitted by setChecked, so setting the mark from code
    // neither writes to the element nor marks the project.
    connect(reakcje1_, &QAction::triggered, this, Guarded([this](bool on) {
                TElementRec& e = ActiveElement();
                const std::uint8_t v = on ? 1 : 0;
                if (e.Extra.ShowReactions != v) {
                    e.Extra.ShowReactions = v;
                    doc_.SetModified(true);
                }
                pb2_->update();
            }));
    n4_ = popupMenu1_->addSeparator();
    n4_->setObjectName(QStringLiteral("N4"));
    kopiuj1_ = popupMenu1_->addAction(QStringLiteral("Kopiuj"));
    kopiuj1_->setObjectName(QStringLiteral("Kopiuj1"));
    connect(kopiuj1_, &QAction::triggered, this, Guarded([this] { CopySchemeToClipboard(); }));
    popupMenu1_->addSeparator()->setObjectName(QStringLiteral("N3"));
    QAction* colours = popupMenu1_->addAction(QStringLiteral("Kolorystyka"));
    colours->setObjectName(QStringLiteral("Kolorystyka1"));
    connect(colours, &QAction::triggered, this, Guarded([this] { ChooseDrawColors(); }));
    pb2_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pb2_, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& p) { ShowDrawingMenu(p); }));
}

void TTarnworkDlg::UpdateDrawingMenu()
{
    const bool on = Continuous();
    const int k = ActiveElement().Params.Kind;
    charPrzekroju1_->setVisible(on && (k == 0 || k == 1));
    n4_->setVisible(on && (k == 0 || k == 1));
    // SBMkd1 stays hidden for every kind, so kind 5 offers four of the five diagrams.
    for (QAction* a : beamDiagrams_)
        a->setVisible(on && k == 5 && a->objectName() != QStringLiteral("SBMkd1"));
    sbrp1_->setVisible(on && k == 5);
    reakcje1_->setVisible(on && (k == 2 || k == 3 || k == 4));
    kopiuj1_->setVisible(on);
}

void TTarnworkDlg::ShowDrawingMenu(const QPoint& At)
{
    UpdateDrawingMenu();
    popupMenu1_->exec(pb2_->mapToGlobal(At));
}

void TTarnworkDlg::ShowResultsMenu(const QPoint& At)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenu2"));
    QAction* copy = menu.addAction(QStringLiteral("Kopiuj"));
    copy->setObjectName(QStringLiteral("Kopiuj2"));
    copy->setEnabled(redit1_->textCursor().hasSelection());
    QAction* all = menu.addAction(QStringLiteral("Zaznacz wszystko"));
    all->setObjectName(QStringLiteral("Zaznaczwszystko1"));
    QAction* font = menu.addAction(QStringLiteral("Czcionka"));
    font->setObjectName(QStringLiteral("Czcionka1"));
    // Blocks until the menu closes and gives null when it is dismissed, which matches none of the
    // branches.
    QAction* chosen = menu.exec(redit1_->mapToGlobal(At));
    if (chosen == copy)
        redit1_->copy();
    else if (chosen == all)
        redit1_->selectAll();
    else if (chosen == font)
        ChooseResultsFont();
}

void TTarnworkDlg::UpdateResultsHeight()
{
    // Does nothing until both panels exist; redit1_ and panel9_ must be set by then.
    if (!right_ || !panel111_) return;
    const int requested = static_cast<int>(std::ceil(redit1_->document()->size().height()));
    const int limit = static_cast<int>(std::lround(0.65 * (right_->height() - panel9_->height())));
    // The upper limit wins over the minimum of 150. With 800 pixels available the limit is 520: a
    // text of 100 gives 150, 300 gives 305 and 700 gives 520. With 200 available the result is
    // 130, and a negative limit becomes 0.
    panel111_->setFixedHeight(std::max(0, std::min(std::max(requested + 5, 150), limit)));
}
