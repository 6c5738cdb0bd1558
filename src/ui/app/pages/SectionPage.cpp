/*
 * Builds the section inputs of an element on two notebook pages and keeps the values that hang on
 * each other within limits as the user edits. Build makes the widgets and records them in one
 * shared Controls; Bind then connects them to the record, and must come after Build and after the
 * load page's binding, because it looks up that page's h_e edit. An edit is first stored in the
 * active element's Params, then its hook corrects the dependent fields (effective height, fastener
 * spacing, chamfer) and repaints. Changing the shape runs the same kind of correction, switches
 * the nested pages and recalculates. Fill brings the widgets back in line with the record.
 */
#include "ui/app/pages/SectionPage.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "model/record/ElementTexts.h"
#include "model/text/NumberFormat.h"

#include "analysis/hip/HipAngles.h"
#include "analysis/section/SectionShapes.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/ExplanatoryPictures.h"
#include "render/drawing/kinds/PrzekrojKoszowejDrawing.h"
#include "render/drawing/kinds/SectionDrawing.h"

#include "ui/platform/SlotGuard.h"

#include "ui/controls/DrawnIcon.h"

#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/materials/TarcicaDlg.h"

namespace {

// These messages state limits that the edit rows below also pass as numbers, so a changed limit
// has to be changed in both places.
const char* const kWidthMin25 = "Minimalna szerokość przekroju  -  2,5 cm";
const char* const kWidthMin19 = "Minimalna szerokość przekroju  -  1,9 cm";
const char* const kWidthMin30 = "Minimalna szerokość przekroju  -  3,0 cm";
const char* const kWidthMin38 = "Minimalna szerokość przekroju  -  3,8 cm";
const char* const kMemberMin = "Minimalna wysokość przekroju  -  3 cm";
const char* const kWidthMax = "Maksymalna wartość 100 cm.";
const char* const kHeightMin = "Minimalna wartość 1,9 cm.";
const char* const kHeightMax = "Maksymalna wartość 200 cm.";

// The order is part of the stored data: the list index plus 1 is the SectionShape in the record,
// so the first entry is shape 1 and the last is shape 10. New entries in the middle would change
// the meaning of saved shapes.
constexpr const char* kShapes[10] = {"prostokątny",
                                     "prostokątny podwójny",
                                     "prostokątny podwójny z przewiązkami",
                                     "złożony teowy",
                                     "złożony dwuteowy - typ 1",
                                     "złożony dwuteowy - typ 2",
                                     "okrągły",
                                     "półokrągły",
                                     "sfazowany jednostronnie",
                                     "sfazowany dwustronnie"};

// The list index plus 1 is the FastenerKind stored in the record, so the order must stay.
constexpr const char* kFasteners[4] = {"śruby", "wkręty", "gwoździe (z nawierconymi otworami)",
                                       "gwoździe (bez nawiercania otworów)"};

// The value of Params.CheckKind at which RoundInShear switches to the reduced limits of h_e.
constexpr int kShearCheck = 7;

// One fill colour for all instances of the page. It starts with the default and is replaced by
// SetPictureColors; the icons, the section picture and PictureFill read it.
TColor g_fill = DefaultDrawColors()[csDWypelnienie];
TColor FillColour() { return g_fill; }

// The shape list's picture of shape Index in the fill colour Fill, drawn when shown.
QIcon ShapeIcon(int Index, TColor Fill)
{
    // Index and Fill are captured by copy because the drawing happens later, when the loop that
    // made the icons has moved on. Index 0 asks for picture "D1", index 9 for "D10".
    return DrawnIcon([Index, Fill] {
        return ExplanatoryPicture(std::string("D").append(std::to_string(Index + 1)), Fill, false,
                                  clWindow);
    });
}

// Makes a titled notebook page and hands its grid back through Grid.
QWidget* Page(const char* Title, QGridLayout*& Grid)
{
    QWidget* page = MakeNotebookPage(QString::fromUtf8(Title));
    Grid = new QGridLayout;
    // The static cast relies on MakeNotebookPage giving its page a box layout. Position 1 puts the
    // grid after the layout's first item; BuildPlatew counts on this when it inserts the preview
    // at position 2.
    static_cast<QBoxLayout*>(page->layout())->insertLayout(1, Grid);
    // Column 2 takes the spare width, so captions and edits stay together on the left.
    Grid->setColumnStretch(2, 1);
    return page;
}

// A plain page with a grid of rows.
QWidget* GridPage(const char* Name, QWidget* Parent, QGridLayout*& Grid)
{
    auto* page = new QWidget(Parent);
    page->setObjectName(QLatin1String(Name));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    Grid = new QGridLayout;
    Grid->setColumnStretch(2, 1);
    // The grid joins the page before a row is added, because Heading takes the parent of its label
    // from the grid's parentWidget().
    v->addLayout(Grid);
    // The stretch at the end takes the spare height and keeps the rows at the top.
    v->addStretch(1);
    return page;
}

// The heading spans the caption and edit columns. The label is returned so that a caller can hide
// it together with the rows it introduces.
QLabel* Heading(QGridLayout* G, int Row, const char* Name, const char* Text)
{
    auto* l = new QLabel(QString::fromUtf8(Text), G->parentWidget());
    l->setObjectName(QLatin1String(Name));
    G->addWidget(l, Row, 0, 1, 2);
    return l;
}

// An edit row with a spin step; Step is in the unit of the edit, for example 0.2 m for the span
// and 5 mm for the fastener spacing.
template <class Edit>
Edit* Spin(QGridLayout* G, int Row, const TEditSpec& Spec, double Step)
{
    Edit* e = AddEditRow<Edit>(G, Row, Spec);
    e->SetIncrement(Step);
    return e;
}

// Only shows a value: the rules that call this change the record field themselves. A null edit is
// skipped, which matters for h_e, whose edit is unknown until Connect has found it.
void ShowEdit(QWidget* E, double V)
{
    if (E) InputBinder::WriteControl(E, V);
}

// The maximum of the chamfer and its message.
void SetChamferLimit(TSpinSpeedRealEdit* C, double Limit)
{
    // The range keeps the full limit while the message shows it with one decimal, so a limit of
    // 9.25 appears rounded in the text only.
    if (C)
        C->SetRange(0, Limit, QStringLiteral("Minimalna wartość 0 cm."),
                    QStringLiteral("Maksymalna wartość równa ") +
                        QString::fromStdString(FormatFloat("0.0", Limit)) + QStringLiteral(" cm"));
}

// Dereferences without a test, so the lists must hold no null; Group and Existing drop missing
// widgets for that reason.
void SetVisible(const std::vector<QWidget*>& Widgets, bool On)
{
    for (QWidget* w : Widgets) w->setVisible(On);
}

// The controls under Root of those names that exist.
std::vector<QWidget*> Existing(QWidget& Root, std::initializer_list<const char*> Names)
{
    std::vector<QWidget*> out;
    for (const char* n : Names)
        if (auto* w = Root.findChild<QWidget*>(QLatin1String(n))) out.push_back(w);
    return out;
}

// The caption label of an edit made by AddEditRow sits left of it in the same grid.
QWidget* NameCaption(QGridLayout* G, int Row, const char* Name)
{
    // The row must already have been filled by AddEditRow. With no widget in column 0 the result
    // is null, which Group then leaves out.
    if (QLayoutItem* it = G->itemAtPosition(Row, 0))
        if (QWidget* w = it->widget()) {
            w->setObjectName(QLatin1String(Name));
            return w;
        }
    return nullptr;
}

// The widgets of a group that exist.
std::vector<QWidget*> Group(std::initializer_list<QWidget*> Widgets)
{
    std::vector<QWidget*> out;
    for (QWidget* w : Widgets)
        if (w) out.push_back(w);
    return out;
}

} // namespace

// The controls the page's rules work on, kept as the page builds them.
struct TSectionPage::Controls {
    // Null until Connect finds it among the binder's rows, so the rules test it before use and
    // still correct the record without it.
    TSpinSpeedRealEdit* EffectiveHeight = nullptr; // he1 (the load page's)
    TSpinSpeedRealEdit* Chamfer = nullptr;         // dr_c1
    TSpinSpeedRealEdit* Spacing = nullptr;         // s11
    QComboBox* Shapes = nullptr;                   // DrewnoTyp1
    QComboBox* Fasteners = nullptr;                // LacznikTyp2
    QStackedWidget* Members = nullptr;             // Notebook5
    QStackedWidget* Parts = nullptr;               // Notebook6
    QTabBar* Tabs = nullptr;                       // TabSet1
    QLabel* Picture = nullptr;                     // Image5
    QWidget* Preview = nullptr;                    // PaintBox1
    QCheckBox* DoubleSection = nullptr;            // pr_dbl1
    // "Z listy" with the height and width it fills: BitBtn1 (hk1, bk1), Button2 (hk2, bk2).
    struct TSawnSizes {
        QPushButton* Button = nullptr;
        TSpinSpeedRealEdit *Height = nullptr, *Width = nullptr;
    } List, RoofList;
    // The QPointer becomes null if the window is destroyed, and the next click then looks it up or
    // makes it again instead of using a dead pointer.
    QPointer<TTarcicaDlg> SawnSizes; // made on the first "Z listy"
    std::vector<QWidget*> Pages;     // the pages built, whose edits declare their rows
    std::vector<QWidget*> LowerFlange, Web, Flats, Span, Notch;
    std::vector<QWidget*> Checked; // the section edits checked before a shape change
};

namespace {

using Controls = TSectionPage::Controls;

// What an edit of the section adds after it was stored.
struct TSectionHooks {
    std::function<void()> Repaint;  // the drawing and the roof members' preview
    std::function<void()> Height;   // h_e within the limits of the new height, then Repaint
    std::function<void()> Span;     // the fastener spacing within the span, then Repaint
    std::function<void()> Diameter; // the limits of h_e and of the chamfer, then Repaint
};

// The section preview of the roof members ("PaintBox1"): the rectangle b x h of battens,
// rafters, purlins and beams, the hip or valley rafter under its two roof planes.
class RoofSectionPreview final : public QWidget {
public:
    // Keeps references to the host and the colours, so both must outlive the widget.
    RoofSectionPreview(InputHost& Host, const TCommonColors& Colors, QWidget* Parent)
        : QWidget(Parent), host_(Host), colors_(Colors)
    {
        setObjectName(QStringLiteral("PaintBox1"));
        setMinimumSize(220, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QCheckBox* DoubleSection = nullptr; // pr_dbl1

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPainterCanvas c(p);
        c.Brush().SetColor(clBtnFace);
        c.FillRect({0, 0, width(), height()});
        c.Brush().SetColor(clYellow);
        c.Pen().Color = clBlack;
        c.Pen().Width = 1;
        // The element is read anew at each painting. Nothing is cached, so update() is enough
        // after an edit, a change of colours or a switch to another element.
        const TParametryObliczen& e = host_.ActiveElement().Params;
        const TSize size{width(), height()};
        switch (e.Kind) {
        case KindBattens:
        case KindRafter:
        case KindPurlin:
        case KindBeam:
            // The shape is fixed as a rectangle for these kinds; SectionShape is not consulted,
            // and only height and width are passed as dimensions.
            RysujPrzekroj(c, size, kShapeRect, {e.Height, e.Width, 0, 0, 0, 0, 0, 0}, 0,
                          {.Pair = {colors_[csDKontur], colors_[csDWypelnienie]}});
            break;
        // The tick box decides whether the section is drawn double; the record's flag is used only
        // when no box was assigned.
        case KindHipRafter:
            PaintPrzekrojKoszowej(c, size, e.ValleyRafter != 0, e.Height, e.Width,
                                  KatPomocniczyNaroza(e.RoofSlope),
                                  DoubleSection ? DoubleSection->isChecked() : e.DoubleSection != 0,
                                  {colors_[csDKontur], colors_[csDWypelnienie]});
            break;
        // Other element kinds leave just the background.
        default:
            break;
        }
    }

private:
    InputHost& host_;
    const TCommonColors& colors_;
};

// A round section with flats in the shear check of a notched beam end: h_e is measured on
// the depth the flats leave.
bool RoundInShear(const TParametryObliczen& P)
{
    // The full circle is not in this list, so for it EffectiveHeightLimits keeps the ordinary
    // range of d/3 to d even in the shear check.
    const int shape = P.SectionShape;
    return (shape == kShapeHalfRound || shape == kShapeOneFlat || shape == kShapeTwoFlats) &&
           P.CheckKind == kShearCheck;
}

// Builds the main page. ShowSectionShape picks pages by index, so the order in which they are
// added counts: Notebook5 holds rectangles (0), built-up sections (1) and round sections (2);
// Notebook6 inside it holds members (0), fasteners (1) and the batten page (2).
QWidget* BuildPrzekroj(Controls& C, const TSectionHooks& H)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Przekroj"));
    page->setProperty("pageTitle", QStringLiteral("Przekrój"));
    auto* v = new QVBoxLayout(page);
    auto* title = new QLabel(QStringLiteral("Przekrój"), page);
    title->setObjectName(QStringLiteral("Label1"));
    v->addWidget(title);
    auto* top = new QHBoxLayout;
    auto* image = new QLabel(page);
    image->setObjectName(QStringLiteral("Image5"));
    image->setFixedSize(200, 170);
    C.Picture = image;
    auto* shapes = new QComboBox(page);
    shapes->setObjectName(QStringLiteral("DrewnoTyp1"));
    shapes->setMaxVisibleItems(12);
    shapes->setIconSize({26, 26});
    // The list is filled before Connect attaches its handler, because adding the first item to an
    // empty combo box already changes the current index.
    for (int i = 0; i < 10; ++i)
        shapes->addItem(ShapeIcon(i, FillColour()), QString::fromUtf8(kShapes[i]));
    C.Shapes = shapes;
    auto* left = new QVBoxLayout;
    left->addWidget(shapes);
    left->addStretch(1);
    top->addLayout(left);
    top->addWidget(image);
    v->addLayout(top);

    auto* nb5 = new QStackedWidget(page);
    nb5->setObjectName(QStringLiteral("Notebook5"));
    C.Members = nb5;
    v->addWidget(nb5, 1);

    // "Default": one or two rectangles.
    QGridLayout* g = nullptr;
    QWidget* def = GridPage("Default", nb5, g);
    Heading(g, 0, "Label2", "Wymiary przekroju");
    // Several edits share one field: bk1, bk4, bk3 and bk2 all declare Params.Width, and hk1, hk4,
    // hk3, hk2 and the diameter do2 all declare Params.Height. A change of shape therefore keeps
    // the stored numbers, although the minimum differs by page, such as 2.5 cm for bk1 and 3.8 cm
    // for bk4.
    auto* bk1 = AddEditRow<TTimberEdit>(g, 1,
                                        {"bk1", "Szerokość                   b [cm] =", 2.5, 100,
                                         kWidthMin25, kWidthMax, -1, "Params.Width", H.Repaint});
    auto* hk1 = AddEditRow<TTimberEdit>(g, 2,
                                        {"hk1", "Wysokość                   h [cm] =", 1.9, 200,
                                         kHeightMin, kHeightMax, -1, "Params.Height", H.Height});
    auto* list = new QPushButton(QStringLiteral("Z listy"), def);
    list->setObjectName(QStringLiteral("BitBtn1"));
    g->addWidget(list, 1, 2, 2, 1, Qt::AlignLeft);
    // The order follows TSawnSizes: button, height, width. Both edits have the same type, so
    // swapping them would compile and exchange h and b.
    C.List = {list, hk1, bk1};
    nb5->addWidget(def);

    // "laczniki": the members and fasteners of built-up sections.
    auto* lacz = new QWidget(nb5);
    lacz->setObjectName(QStringLiteral("laczniki"));
    auto* lv = new QVBoxLayout(lacz);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabBar(lacz);
    tabs->setObjectName(QStringLiteral("TabSet1"));
    tabs->addTab(QStringLiteral("Wymiary elementów"));
    tabs->addTab(QStringLiteral("Łączniki"));
    C.Tabs = tabs;
    lv->addWidget(tabs);
    auto* nb6 = new QStackedWidget(lacz);
    nb6->setObjectName(QStringLiteral("Notebook6"));
    C.Parts = nb6;
    lv->addWidget(nb6, 1);
    // Declared outside the block because C.Checked at the end of the function needs them.
    TSpinSpeedRealEdit *b11, *h11, *bk4, *hk4, *b31, *h31, *d1, *s11, *l11;
    {
        QWidget* members = GridPage("Default", nb6, g);
        Heading(g, 0, "Label58", "Wymiary elementu górnego");
        b11 = AddEditRow<TTimberEdit>(g, 1,
                                      {"b11", "b_1_ [cm] =", 3.8, 100, kWidthMin38, kWidthMax, -1,
                                       "Params.UpperWidth", H.Repaint});
        h11 = AddEditRow<TTimberEdit>(g, 2,
                                      {"h11", "h_1_ [cm] =", 3, 100, kMemberMin, kWidthMax, -1,
                                       "Params.UpperHeight", H.Repaint});
        Heading(g, 3, "Label59", "Wymiary elementu środkowego");
        bk4 = AddEditRow<TTimberEdit>(g, 4,
                                      {"bk4", "b_2_ [cm] =", 3.8, 100, kWidthMin38, kWidthMax, -1,
                                       "Params.Width", H.Repaint});
        hk4 = AddEditRow<TTimberEdit>(
            g, 5,
            {"hk4", "h_2_ [cm] =", 3, 100, kMemberMin, kWidthMax, -1, "Params.Height", H.Height});
        QLabel* lower = Heading(g, 6, "Label62", "Wymiary elementu dolnego");
        b31 = AddEditRow<TTimberEdit>(g, 7,
                                      {"b31", "b_3_ [cm] =", 3.8, 100, kWidthMin38, kWidthMax, -1,
                                       "Params.LowerWidth", H.Repaint});
        QWidget* b31Caption = NameCaption(g, 7, "MathLabel64");
        h31 = AddEditRow<TTimberEdit>(g, 8,
                                      {"h31", "h_3_ [cm] =", 3, 100, kMemberMin, kWidthMax, -1,
                                       "Params.LowerHeight", H.Repaint});
        QWidget* h31Caption = NameCaption(g, 8, "MathLabel63");
        auto* bevel = new QFrame(members);
        bevel->setObjectName(QStringLiteral("Bevel29"));
        bevel->setFrameShape(QFrame::HLine);
        g->addWidget(bevel, 9, 0, 1, 3);
        // The rows of the lower member form one group, because a tee has only the upper and middle
        // members and ShowSectionShape hides the whole group for it.
        C.LowerFlange = Group({lower, b31, h31, b31Caption, h31Caption, bevel});
        nb6->addWidget(members);

        QWidget* fasteners = GridPage("Laczniki", nb6, g);
        auto* lt = new QLabel(QStringLiteral("Łączniki "), fasteners);
        g->addWidget(lt, 0, 0);
        auto* kind = new QComboBox(fasteners);
        kind->setObjectName(QStringLiteral("LacznikTyp2"));
        for (const char* k : kFasteners) kind->addItem(QString::fromUtf8(k));
        C.Fasteners = kind;
        g->addWidget(kind, 0, 1, 1, 2);
        Heading(g, 1, "Label61", "Średnica łączników");
        d1 = Spin<TSpinRealEdit>(g, 2,
                                 {"d1", "d [mm] =", 1, 100, "Minimalna wartość 1 mm.",
                                  "Maksymalna wartość 100 mm.", 1, "Params.FastenerDiameter",
                                  H.Repaint},
                                 1);
        QLabel* spacing = Heading(g, 3, "Label60", "Odległość między łącznikami");
        // The maximum of 1000 mm is only a start value: Fill and the Span hook replace it with the
        // span converted to millimetres.
        s11 = Spin<TSpinRealEdit>(
            g, 4,
            {"s11", "s_1_ [mm] =", 0, 1000, "Minimalna odległość między łącznikami  - 0 mm.",
             "Maksymalna odległość między łącznikami nie większa od rozpiętości przęsła l.", 0,
             "Params.FastenerSpacing", H.Repaint},
            5);
        C.Spacing = s11;
        C.Web = Group({spacing, NameCaption(g, 4, "MathLabel60"), s11});
        QLabel* span = Heading(g, 5, "Label64", "Rozpiętość przęsła");
        l11 =
            Spin<TSpinRealEdit>(g, 6,
                                {"l11", "l [m] = ", 0.1, 100, "Minimalna rozpiętość przęsła 0,1 m.",
                                 "Maksymalna rozpiętość przęsła 100 m", 2, "Params.Span", H.Span},
                                0.2);
        // The visibility of the span depends on the element kind, not on the shape, hence a group
        // of its own.
        C.Span = Group({span, NameCaption(g, 6, "MathLabel65"), l11});
        nb6->addWidget(fasteners);

        QWidget* batten = GridPage("przewiazka", nb6, g);
        Heading(g, 0, "Label65", "Wymiary przekroju");
        // No pointers are kept to the edits of this page; they reach the binder because the whole
        // page is listed in Controls::Pages and its rows are declared here.
        AddEditRow<TTimberEdit>(g, 1,
                                {"bk3", "Szerokość                   b [cm] =", 3, 100, kWidthMin30,
                                 kWidthMax, -1, "Params.Width", H.Repaint});
        AddEditRow<TTimberEdit>(g, 2,
                                {"hk3", "Wysokość                   h [cm] =", 1.9, 200, kHeightMin,
                                 kHeightMax, -1, "Params.Height", H.Height});
        Heading(g, 3, "Label66", "Wymiary przewiązek");
        Spin<TSpinRealEdit>(
            g, 4,
            {"ap1", "Grubość przewiązek    a [cm] =", 2, 100, "Minimalna grubość przewiązek 2 cm.",
             "Maksymalna grubość przewiązek 100 cm.", 1, "Params.PackingThickness", H.Repaint},
            0.5);
        Spin<TSpinRealEdit>(g, 5,
                            {"lp1", "Rozstaw przewiązek   l_1_ [cm] =", 10, 1000,
                             "Minimalny rozstaw przewiązek 10 cm.",
                             "Maksymalny rozstaw przewiązek 1000 cm.", 1, "Params.PackingSpacing"},
                            5);
        nb6->addWidget(batten);
    }
    nb5->addWidget(lacz);

    // "kolo": round sections.
    QWidget* kolo = GridPage("kolo", nb5, g);
    Heading(g, 0, "Label180", "Wymiary przekroju");
    Heading(g, 1, "Label181", "Średnica   ");
    // The diameter is stored in Params.Height. It needs the Diameter hook instead of Height,
    // because the largest chamfer depends on it as well as h_e.
    auto* do2 = Spin<TSpinRealEdit>(g, 2,
                                    {"do2", "d [cm] =", 2, 200, "Minimalna wartość 2 cm.",
                                     "Maksymalna wartość 200 cm.", 1, "Params.Height", H.Diameter},
                                    0.5);
    QLabel* cut = Heading(g, 3, "Label183", "Wysokość ścięcia  ");
    // The maximum of 100 with its empty message is provisional; SetChamferLimit supplies both once
    // a shape with flats is active.
    auto* chamfer = Spin<TSpinRealEdit>(g, 4,
                                        {"dr_c1", "c [cm] = ", 0, 100, "Minimalna wartość 0 cm.",
                                         "", 1, "Params.FlatCut", H.Repaint},
                                        0.5);
    C.Chamfer = chamfer;
    C.Flats = Group({chamfer, cut, NameCaption(g, 4, "Label184")});
    nb5->addWidget(kolo);
    // The same edits that kCheckedEdits lists by name; an edit added to one list belongs in the
    // other, or the two checks will differ.
    C.Checked = {bk1, hk1, b11, h11, bk4, hk4, b31, h31, d1, s11, l11, do2};
    return page;
}

// Builds the page of the roof members: a single rectangle with its sawn sizes button, the notch
// shown for rafters, and the preview. The same hooks as on the main page keep h_e in range here
// too.
QWidget* BuildPlatew(InputHost& Host, const TCommonColors& Colors, Controls& C,
                     const TSectionHooks& H)
{
    QGridLayout* g = nullptr;
    QWidget* page = Page("Wymiary przekroju", g);
    page->setObjectName(QStringLiteral("Platew"));
    auto* bk2 = AddEditRow<TTimberEdit>(g, 0,
                                        {"bk2", "Szerokość b [cm] =", 1.9, 100, kWidthMin19,
                                         kWidthMax, -1, "Params.Width", H.Repaint});
    auto* hk2 = AddEditRow<TTimberEdit>(g, 1,
                                        {"hk2", "Wysokość h [cm] =", 1.9, 200, kHeightMin,
                                         kHeightMax, -1, "Params.Height", H.Height});
    auto* list = new QPushButton(QStringLiteral("Z listy"), page);
    list->setObjectName(QStringLiteral("Button2"));
    g->addWidget(list, 0, 2, 2, 1, Qt::AlignLeft);
    C.RoofList = {list, hk2, bk2};
    auto* notch = new QLabel(QStringLiteral("Zacios krokwi  na podporach "), page);
    notch->setObjectName(QStringLiteral("Label50"));
    g->addWidget(notch, 2, 0, 1, 2);
    // The rafter page gives it its notch rule and dialog; this row only fills it.
    auto* tk = AddEditRow<TSpeedRealEdit>(
        g, 3, {"tk1", "t_k_ [cm] = ", 0, 200, "", "", 1, "Params.NotchDepth"});
    QWidget* tkCaption = NameCaption(g, 3, "MathLabel57");
    // Read-only on this page: the value is shown, but can be neither typed nor opened through the
    // button.
    tk->SetSpeedButtonVisible(false);
    tk->SetEnabled(false);
    C.Notch = Group({notch, tkCaption, tk});
    // The double section of a hip or valley rafter: no input shows it, the preview draws it.
    auto* dbl = new QCheckBox(QStringLiteral("Przekrój podwójny"), page);
    dbl->setObjectName(QStringLiteral("pr_dbl1"));
    dbl->setVisible(false);
    g->addWidget(dbl, 4, 0, 1, 2);
    C.DoubleSection = dbl;
    auto* preview = new RoofSectionPreview(Host, Colors, page);
    preview->DoubleSection = dbl;
    C.Preview = preview;
    // Position 2 lies directly below the grid that Page put at position 1; the stretch of 1 lets
    // the preview take the spare height.
    static_cast<QBoxLayout*>(page->layout())->insertWidget(2, preview, 1);
    return page;
}

} // namespace

// The maximum is the depth that h_e is measured on and the minimum is a third of it. With d = 24
// and c = 3 the shear check gives 4 to 12 for the half-round, 7 to 21 for one flat and 6 to 18 for
// two flats; outside that case the range is 8 to 24.
TLimits EffectiveHeightLimits(const TParametryObliczen& P)
{
    // The cut is read at float precision, as in the other rules of this page, which also store it
    // through a float; comparisons thus work on the same rounded value.
    const double d = P.Height, c = double(float(P.FlatCut));
    if (!RoundInShear(P)) return {d / 3, d};
    switch (P.SectionShape) {
    case kShapeHalfRound:
        return {d / 6, d / 2};
    case kShapeOneFlat:
        return {(d - c) / 3, d - c};
    // RoundInShear lets only three shapes through, so this branch is the section with two flats,
    // which loses c on both sides.
    default:
        return {(d - 2 * c) / 3, d - 2 * c};
    }
}

bool CheckTimberEditRange(TTimberEdit& Edit) { return Edit.CheckLeave(); }
bool CheckSpinEditRange(TSpinRealEdit& Edit) { return Edit.CheckLeave(); }

// Turns the list index into the stored shape number. With nothing selected the result is 1, the
// rectangle.
int SectionShapeFromCombo(const QComboBox& Shapes)
{
    return Shapes.currentIndex() < 0 ? 1 : Shapes.currentIndex() + 1;
}

void SectionShapeToCombo(QComboBox& Shapes, int Shape)
{
    // The blocker keeps the shape handler from treating a programmatic selection as a choice by
    // the user. A shape number outside the list clears the selection.
    const QSignalBlocker b(&Shapes);
    Shapes.setCurrentIndex(Shape >= 1 && Shape <= Shapes.count() ? Shape - 1 : -1);
}

namespace {

// Object names, for the check that starts from a root widget and has no access to Controls.
const std::initializer_list<const char*> kCheckedEdits = {"bk1", "hk1", "b11", "h11", "bk4", "hk4",
                                                          "b31", "h31", "d1",  "s11", "l11", "do2"};

// Stops at the first edit that fails its check, so later ones are not examined. Widgets of other
// types are passed over, and an empty list counts as valid.
bool EditsValid(const std::vector<QWidget*>& Edits)
{
    for (QWidget* w : Edits) {
        if (auto* t = qobject_cast<TTimberEdit*>(w)) {
            if (!CheckTimberEditRange(*t)) return false;
        } else if (auto* e = qobject_cast<TSpinRealEdit*>(w)) {
            if (!CheckSpinEditRange(*e)) return false;
        }
    }
    return true;
}

} // namespace

// Names not found under Root are skipped, so a root with none of these edits gives true.
bool SectionInputsValid(QWidget& Root) { return EditsValid(Existing(Root, kCheckedEdits)); }

namespace {

// h_e within the limits of the height; true when it had to move.
void KeepEffectiveHeight(TParametryObliczen& P, const Controls& C)
{
    const auto [minV, maxV] = EffectiveHeightLimits(P);
    if (C.EffectiveHeight) {
        // The limits of the edit move first and the value is written afterwards, if it has to
        // change at all.
        C.EffectiveHeight->SetMaxValue(maxV);
        C.EffectiveHeight->SetMinValue(minV);
    }
    // The record is corrected even when there is no edit. For a rectangle cut from 30 to 20 cm the
    // range becomes 6.67 to 20, so an h_e of 25 drops to 20; raised from 30 to 90 cm the minimum
    // becomes 30, so 25 rises to 30.
    if (P.EffectiveHeight > maxV) {
        P.EffectiveHeight = maxV;
        ShowEdit(C.EffectiveHeight, maxV);
    }
    if (P.EffectiveHeight < minV) {
        P.EffectiveHeight = minV;
        ShowEdit(C.EffectiveHeight, minV);
    }
}

// Applies the limits that follow from shape and check kind, for h_e and for the chamfer. Reads
// both from the record, so a new shape must be stored before the call.
void UpdateEffectiveHeightLimits(InputHost& Host, const Controls& C)
{
    TParametryObliczen& p = Host.ActiveElement().Params;
    const int shape = p.SectionShape;
    const double d = p.Height, c = double(float(p.FlatCut));
    const bool round = RoundInShear(p);
    const auto [minV, maxV] = EffectiveHeightLimits(p);
    if (C.EffectiveHeight) {
        C.EffectiveHeight->SetMaxValue(maxV);
        C.EffectiveHeight->SetMinValue(minV);
    }
    // The reduced depth of a round section in the shear check lowers the limits, so there h_e is
    // cut to the maximum; with the ordinary limits it is raised to the minimum. With d = 24 and c
    // = 3, two flats turn 20 into 18, and a rectangle turns 7 into 8.
    if (round && p.EffectiveHeight > maxV) {
        p.EffectiveHeight = maxV;
        ShowEdit(C.EffectiveHeight, maxV);
    } else if (!round && p.EffectiveHeight < minV) {
        p.EffectiveHeight = minV;
        ShowEdit(C.EffectiveHeight, minV);
    }
    if (shape == kShapeTwoFlats) {
        // Two flats must leave at least 2 cm between them, which gives c of at most d/2 - 1. With
        // d = 20 the limit is 9: a cut of 9.5 would leave 1 cm and is set to 9.
        const double limit = d / 2 - 1;
        if (d - 2 * c < 2) {
            p.FlatCut = float(limit);
            ShowEdit(C.Chamfer, limit);
        }
        SetChamferLimit(C.Chamfer, limit);
    } else if (shape == kShapeOneFlat) {
        SetChamferLimit(C.Chamfer, std::max(0.875 * d, d - 2));
    }
}

void ShowSectionShape(InputHost& Host, const Controls& C)
{
    const int shape = Host.ActiveElement().Params.SectionShape;
    if (C.Members)
        C.Members->setCurrentIndex(shape <= kShapeDouble ? 0 : shape <= kShapeI2 ? 1 : 2);
    if (C.Parts) {
        // Only the members page (0) and the batten page (2) are exchanged. If the fasteners page
        // (1) is open it stays open, so the tab bar and the page still agree.
        if (shape >= kShapeTee && shape <= kShapeI2 && C.Parts->currentIndex() == 2)
            C.Parts->setCurrentIndex(0);
        else if (shape == kShapeSpaced && C.Parts->currentIndex() == 0)
            C.Parts->setCurrentIndex(2);
    }
    // The clamp makes sure a picture name between the first and last shape is requested even when
    // the record holds a number outside the list.
    const std::string picture =
        "PRZEKROJ_TYPE" + std::to_string(std::clamp<int>(shape, kShapeRect, kShapeTwoFlats));
    const TColor fill = FillColour();
    // The key combines the picture name and the fill, because a change of either gives a different
    // drawing.
    ShowDrawnPicture(C.Picture, PictureKey(picture, fill),
                     [&] { return ExplanatoryPicture(picture, fill); });
    SetVisible(C.LowerFlange, shape == kShapeI1 || shape == kShapeI2);
    SetVisible(C.Web, shape >= kShapeTee && shape <= kShapeI2);
    SetVisible(C.Flats, shape == kShapeOneFlat || shape == kShapeTwoFlats);
    SetVisible(C.Span, Host.ActiveElement().Params.Kind < KindReinforcedBeam);
}

void SetPictureColors(const TCommonColors& Colors, const Controls& C)
{
    // The shared colour is set before the icons are made, since they take it from there. The large
    // picture is not touched here; ShowSectionShape draws it with the new fill.
    g_fill = Colors[csDWypelnienie];
    if (C.Shapes)
        for (int i = 0; i < C.Shapes->count() && i < 10; ++i)
            C.Shapes->setItemIcon(i, ShapeIcon(i, g_fill));
}

} // namespace

TTarcicaDlg& SawnSizesWindow(QWidget& Root)
{
    // Searching by object name first lets both "Z listy" buttons use one window under Root.
    auto* dlg = Root.findChild<TTarcicaDlg*>(QStringLiteral("TarcicaDlg"));
    if (!dlg) dlg = new TTarcicaDlg(nullptr, &Root);
    return *dlg;
}

namespace {

// "Z listy": the sawn sizes window from the page's h and b; on OK the height first, then the
// width, each through its own row.
void ConnectSawnSizes(const Controls::TSawnSizes& List, const std::shared_ptr<Controls>& C,
                      InputBinder& Binder, QWidget& Root)
{
    QPushButton* button = List.Button;
    TSpinSpeedRealEdit *H = List.Height, *B = List.Width;
    // If the button or one of its edits is missing, the button stays without a handler.
    if (!button || !H || !B) return;
    QWidget* root = &Root;
    InputBinder* binder = &Binder;
    QObject::connect(button, &QPushButton::clicked, button, Guarded([root, binder, C, H, B] {
                         if (!C->SawnSizes) C->SawnSizes = &SawnSizesWindow(*root);
                         TTarcicaDlg& dlg = *C->SawnSizes;
                         // The edits hold centimetres and the window millimetres: 14 cm goes in as
                         // 140, and a returned 160 comes back as 16 cm.
                         dlg.h = 10 * H->Value();
                         dlg.b = 10 * B->Value();
                         if (dlg.exec() != QDialog::Accepted) return;
                         // Setting the value is followed by Handle, so the height is stored and
                         // its hook has adjusted h_e before the width is touched.
                         H->SetValue(dlg.h / 10);
                         binder->Handle(H);
                         B->SetValue(dlg.b / 10);
                         binder->Handle(B);
                     }));
}

// The hooks hold no state of their own, so Build, Bind and BindSizes can each make a set. They
// read Controls when they run, which is why hooks made in Build still see the h_e edit found
// later. They share ownership of Controls, but the host is a plain pointer and must outlive them.
TSectionHooks MakeHooks(InputHost& Host, std::function<void()> Repaint,
                        std::shared_ptr<const Controls> C)
{
    InputHost* host = &Host;
    TSectionHooks h;
    h.Repaint = [Repaint, C] {
        // The repaint function of the context may be empty, and the preview exists only after
        // BuildPlatew.
        if (Repaint) Repaint();
        if (C->Preview) C->Preview->update();
    };
    // A new height moves the limits of the effective height and keeps h_e within them.
    h.Height = [host, C, repaint = h.Repaint] {
        KeepEffectiveHeight(host->ActiveElement().Params, *C);
        repaint();
    };
    // A shorter span bounds the fastener spacing.
    h.Span = [host, C, repaint = h.Repaint] {
        TParametryObliczen& p = host->ActiveElement().Params;
        // The span is in metres and the spacing in millimetres: a span of 0.5 m allows 500 mm, so
        // a stored spacing of 600 becomes 500.
        const double limit = 1000 * p.Span;
        if (C->Spacing) C->Spacing->SetMaxValue(limit);
        if (p.FastenerSpacing > limit) {
            p.FastenerSpacing = limit;
            ShowEdit(C->Spacing, limit);
        }
        repaint();
    };
    // The diameter of a round section: the limits of h_e and of the chamfer follow it.
    h.Diameter = [host, C, repaint = h.Repaint] {
        TParametryObliczen& p = host->ActiveElement().Params;
        const double d = p.Height;
        const int shape = p.SectionShape;
        KeepEffectiveHeight(p, *C);
        if (shape == kShapeOneFlat || shape == kShapeTwoFlats) {
            // Either way 2 cm of the diameter remain: with d = 20 the cut may reach 9 on each of
            // two sides, or 18 on one.
            const double limit = shape == kShapeTwoFlats ? d / 2 - 1 : d - 2;
            SetChamferLimit(C->Chamfer, limit);
            if (double(float(p.FlatCut)) > limit) {
                p.FlatCut = float(limit);
                ShowEdit(C->Chamfer, limit);
            }
        }
        repaint();
    };
    return h;
}

void Connect(InputBinder& Binder, InputHost& Host, QWidget& Root, const TSectionHooks& H,
             const std::shared_ptr<Controls>& C)
{
    InputHost* host = &Host;
    // The numeric edits as their pages declared them.
    for (QWidget* page : C->Pages) Binder.AddDeclared(*page);
    // The section h_e belongs to: the load page's edit, bound before this page.
    if (const TRecordField* f = FindRecordField("Params.EffectiveHeight"))
        for (const TInputRow* r : Binder.RowsOf(*f))
            if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(r->Control)) {
                C->EffectiveHeight = e;
                break;
            }
    Binder.Add(C->DoubleSection, "Params.DoubleSection", H.Repaint);
    // "Z listy" of the roof members' page: the same window and order as on the section page.
    ConnectSawnSizes(C->RoofList, C, Binder, Root);
    // The list counts from 0 and the record from 1, so the second entry, index 1, is stored as 2.
    Binder.Add(
        C->Fasteners, "Params.FastenerKind",
        TFieldView{[](const TElementRec& e) { return double(e.Params.FastenerKind) - 1; },
                   [](TElementRec& e, double v) { e.Params.FastenerKind = std::uint8_t(v + 1); }},
        H.Repaint);

    // The shape list: refused while a section edit holds a value out of its range.
    QComboBox* shapes = C->Shapes;
    QObject::connect(shapes, qOverload<int>(&QComboBox::currentIndexChanged), shapes,
                     Guarded([host, C, shapes](int) {
                         // While the host is filling the controls, a change of the index is not a
                         // choice by the user.
                         if (host->Updating()) return;
                         TParametryObliczen& p = host->ActiveElement().Params;
                         // The list already shows the new shape at this point, so a refusal has to
                         // put the stored one back.
                         if (!EditsValid(C->Checked)) {
                             SectionShapeToCombo(*shapes, p.SectionShape);
                             return;
                         }
                         const int shape = SectionShapeFromCombo(*shapes);
                         // Choosing the current shape again neither marks the element as modified
                         // nor starts a calculation.
                         if (shape == p.SectionShape) return;
                         p.SectionShape = std::uint8_t(shape);
                         // The shape is in the record by now, as both calls read it from there.
                         // The limits are corrected before Recalculate, so the calculation works
                         // with the adjusted h_e and chamfer.
                         UpdateEffectiveHeightLimits(*host, *C);
                         ShowSectionShape(*host, *C);
                         host->MarkModified();
                         host->Recalculate();
                     }));
    // The tabs of a built-up section: members (or the batten page) and fasteners.
    QTabBar* tabs = C->Tabs;
    // The last accepted tab, shared with the handler so that it lives as long as the connection.
    // The bar has already changed when the signal arrives, so the old index must be remembered
    // here.
    auto shown = std::make_shared<int>(0);
    QObject::connect(
        tabs, &QTabBar::currentChanged, tabs, Guarded([host, C, tabs, shown](int Index) {
            if (Index < 0 || Index == *shown) return;
            if (!EditsValid(C->Checked)) {
                // Without the blocker, going back would raise the same signal again.
                const QSignalBlocker b(tabs);
                tabs->setCurrentIndex(*shown);
                return;
            }
            *shown = Index;
            const int shape = host->ActiveElement().Params.SectionShape;
            if (C->Parts)
                C->Parts->setCurrentIndex(
                    Index == 1 ? 1 : (shape >= kShapeTee && shape <= kShapeI2 ? 0 : 2));
        }));
    tabs->setChangeCurrentOnDrag(false);
    ConnectSawnSizes(C->List, C, Binder, Root);
}

void Fill(InputHost& Host, const Controls& C)
{
    const TParametryObliczen& p = Host.ActiveElement().Params;
    if (C.Spacing) {
        // The limit comes from the span of the element now active, so it is set before that
        // element's spacing is written.
        C.Spacing->SetMaxValue(1000 * p.Span);
        InputBinder::WriteControl(C.Spacing, p.FastenerSpacing);
    }
    if (C.Shapes) SectionShapeToCombo(*C.Shapes, p.SectionShape);
    if (C.EffectiveHeight) {
        const auto [minV, maxV] = EffectiveHeightLimits(p);
        C.EffectiveHeight->SetMaxValue(maxV);
        C.EffectiveHeight->SetMinValue(minV);
        InputBinder::WriteControl(C.EffectiveHeight, p.EffectiveHeight);
    }
    // This may change the record and not just the page, by moving h_e or shortening the cut. The
    // reference p sees the change, so the chamfer is written afterwards, with its new range and
    // the corrected value.
    UpdateEffectiveHeightLimits(Host, C);
    ShowEdit(C.Chamfer, double(float(p.FlatCut)));
    ShowSectionShape(Host, C);
    // The preview draws the element at painting: another element must paint it again.
    if (C.Preview) C.Preview->update();
}

} // namespace

// Controls exists from construction on, so the hooks and handlers made later share the same
// object.
TSectionPage::TSectionPage(const TPageContext& Context)
    : ctx_(Context), c_(std::make_shared<Controls>())
{
}

void TSectionPage::Build(TPageSlots& Slots)
{
    const TSectionHooks hooks = MakeHooks(ctx_.Host, ctx_.Repaint, c_);
    QWidget* przekroj = BuildPrzekroj(*c_, hooks);
    QWidget* platew = BuildPlatew(ctx_.Host, ctx_.Colors, *c_, hooks);
    // Connect goes through this list to find the declared rows; a page left out would show edits
    // that store nothing.
    c_->Pages = {przekroj, platew};
    Slots.Notebooks[NotebookSection][0] = przekroj;
    Slots.Notebooks[NotebookSection][1] = platew;
    // The geometry notebook receives a page with a title only; no inputs are added to it here.
    Slots.Notebooks[NotebookGeometry][0] = MakeNotebookPage("przekroj", "Przekrój");
}

// Needs the widgets from Build: Connect uses the tab bar and the shape list without testing for
// null.
void TSectionPage::Bind(InputBinder& Binder)
{
    Connect(Binder, ctx_.Host, ctx_.Root, MakeHooks(ctx_.Host, ctx_.Repaint, c_), c_);
}

// Lets another page's width and height edits follow the same rules, so that a height entered there
// also moves the limits of h_e. Either edit may be null.
void TSectionPage::BindSizes(InputBinder& Binder, TSpinSpeedRealEdit* Width,
                             TSpinSpeedRealEdit* Height)
{
    const TSectionHooks hooks = MakeHooks(ctx_.Host, ctx_.Repaint, c_);
    if (Width) Binder.Add(Width, "Params.Width", hooks.Repaint);
    if (Height) Binder.Add(Height, "Params.Height", hooks.Height);
}

// The leading :: selects the free function above; without it the name would find this member.
void TSectionPage::Fill() { ::Fill(ctx_.Host, *c_); }

void TSectionPage::ShowKind(int Kind)
{
    // The notch rows mean something for rafters and for hip or valley rafters only; purlins and
    // other kinds on the same page hide them.
    SetVisible(c_->Notch, Kind == KindRafter || Kind == KindHipRafter);
}

void TSectionPage::ColorsChanged(bool Shown)
{
    // The icons take the new colour even while the page is hidden; the large picture waits for the
    // next ShowSectionShape, which Fill calls too.
    SetPictureColors(ctx_.Colors, *c_);
    if (Shown) ShowSectionShape(ctx_.Host, *c_);
}

// For changes made outside this page: the check kind decides whether the reduced limits of a round
// section apply, so they must be set again after it changes.
void TSectionPage::UpdateEffectiveHeightLimits() { ::UpdateEffectiveHeightLimits(ctx_.Host, *c_); }

// The fill colour last taken from the common colours, so that other pictures can match the
// section's.
TColor TSectionPage::PictureFill() { return g_fill; }
