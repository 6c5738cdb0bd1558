/*
 * Builds the design page of a plain section: a picker of the check kind above a stack of twelve
 * input pages, each with the forces, lengths and options of its check. Build makes the widgets;
 * Bind must follow, since it finds them by object name, connects them to the active element's
 * record and keeps the pointers in c_; Fill then shows the record in them. Some record fields
 * appear on several check pages, so a change in one control may have to be copied to its twin.
 * Explanatory pictures are left out of an ordinary fill and brought up to date by ShowKind.
 */
#include "ui/app/pages/SectionLoadPage.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "model/record/ElementTexts.h"
#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/kinds/ExplanatoryPictures.h"

#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/LoadInputs.h"
#include "ui/app/pages/SectionPage.h"
#include "ui/app/pages/TimberPage.h"
#include "ui/materials/SmallCalculators.h"
#include "ui/controls/DrawnIcon.h"

namespace {

// Not owned: whoever sets it must keep the library alive. It is one pointer for all pages and is
// read at each click on an α_k button, so a change works on pages that are already bound; nullptr
// selects the built-in dialog.
DeflectionCoefficientLibrary* g_library = nullptr;

const char* const kZero = "";

template <class T>
T* Child(QWidget& Root, const char* Name)
{
    // The search covers the whole tree below Root and gives nullptr when the name is absent, so
    // object names have to be unique across the pages, not just within one.
    return Root.findChild<T*>(QLatin1String(Name));
}

TColor FillColour() { return TSectionPage::PictureFill(); }

// One numeric row: spin edit by default, with its step; Field: the record field it shows
// (nullptr: its row is made when binding).
template <class E = TSpinRealEdit>
E* Row(QGridLayout* G, const char* Name, const char* Field, const char* Caption, double Max,
       double Step, int Decimals, double Min = 0, const char* MaxMessage = kZero)
{
    // Using rowCount as the row index appends below whatever the grid already holds, so the order
    // of calls in BuildCheckPage is the order on the screen.
    E* e =
        AddEditRow<E>(G, G->rowCount(), {Name, Caption, Min, Max, "", MaxMessage, Decimals, Field});
    e->SetIncrement(Step);
    return e;
}

QLabel* Text(QGridLayout* G, const char* Name, const char* Caption)
{
    auto* l = new QLabel(QString::fromUtf8(Caption), G->parentWidget());
    l->setObjectName(QLatin1String(Name));
    G->addWidget(l, G->rowCount(), 0, 1, 3);
    return l;
}

template <class B>
B* Button(QGridLayout* G, const char* Name, const char* Caption)
{
    // Every button gets the grid's widget as its parent. For radio buttons this matters: Qt makes
    // those with the same parent exclude one another, so the choices of one check page form a
    // group without a QButtonGroup.
    auto* b = new B(QString::fromUtf8(Caption), G->parentWidget());
    b->setObjectName(QLatin1String(Name));
    G->addWidget(b, G->rowCount(), 0, 1, 3);
    return b;
}

// Only digits and Backspace reach the typed-text combos.
class DigitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* O, QEvent* E) override
    {
        if (E->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(E)->text();
            // Keys without text, such as the arrows, and control characters such as Backspace
            // pass; a printable character that is no digit is swallowed, a decimal point included.
            // Text pasted from the context menu does not come as key presses, so
            // SlendernessChanged still has to parse what it gets.
            if (!t.isEmpty() && t[0].isPrint() && !t[0].isDigit()) return true;
        }
        return QObject::eventFilter(O, E);
    }
};

QComboBox* TypedCombo(QGridLayout* G, const char* Name, const char* Caption,
                      const QStringList& Items)
{
    QWidget* parent = G->parentWidget();
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(Name));
    c->setEditable(true);
    // Without this, pressing Enter would add the typed number to the list of offered values.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(Items);
    c->lineEdit()->installEventFilter(new DigitFilter(c));
    // The row is read once, because adding the label makes the grid grow; asking again for the
    // combo would put it one row lower.
    const int r = G->rowCount();
    G->addWidget(new TMathLabel(QString::fromUtf8(Caption), parent), r, 0);
    G->addWidget(c, r, 1);
    return c;
}

// The load level picker's picture of level Index in today's fill, drawn when shown.
QIcon LoadLevelIcon(int Index)
{
    // The fill is captured by value, so an icon made earlier keeps its old colour even if it is
    // drawn later. RefreshPictures therefore sets new icons after a colour change.
    return DrawnIcon([Index, fill = FillColour()] {
        return ExplanatoryPicture(std::string("POLOZENIE_OBC_").append(std::to_string(Index)),
                                  fill);
    });
}

QComboBox* LoadLevel(QGridLayout* G, const char* Name)
{
    QWidget* parent = G->parentWidget();
    Text(G, "", "Poziom  przyłożenia obciążenia");
    QComboBox* c = LoadInputs::MakeLoadLevelPicker(QLatin1String(Name), parent);
    c->setIconSize({30, 36});
    for (int i = 0; i < 3 && i < c->count(); ++i)
        c->setItemIcon(i, LoadLevelIcon(i));
    G->addWidget(c, G->rowCount(), 0, 1, 3);
    return c;
}

QLabel* PictureLabel(QGridLayout* G, const char* Name)
{
    auto* l = new QLabel(G->parentWidget());
    l->setObjectName(QLatin1String(Name));
    G->addWidget(l, G->rowCount(), 0, 1, 3);
    return l;
}

const QStringList kSlenderness = {"150", "175", "200"};

// The names differ from page to page, but the record fields do not: My1, My2 and My3 all show
// Params.My, so a moment entered for one check is there again in the others.
void ForcesBending(QGridLayout* g, const char* My, const char* Mz)
{
    Row(g, My, "Params.My", "Moment zginający   M_y_ =", 10000, 1, 2);
    Row(g, Mz, "Params.Mz", "Moment zginający   M_z_ =", 10000, 1, 2);
}

void Buckling(QGridLayout* g, const char* Lex, const char* Ley)
{
    Text(g, "", "Długości wyboczeniowe pręta [m]");
    Row(g, Lex, "Params.BucklingLengthY", "l_ey_ =", 100, 0.1, 2);
    Row(g, Ley, "Params.BucklingLengthZ", "l_ez_ =", 100, 0.1, 2);
}

void Stability(QGridLayout* g, const char* Box, const char* Ld, const char* Ao)
{
    // The box switches the length and the load level below it through UpdateStabilityControls;
    // both stay visible while it is off.
    Button<QCheckBox>(g, Box, "Zwichrzenie");
    Row(g, Ld, "Params.LateralLength", "l_d_ =", 1000, 0.1, 2);
    LoadLevel(g, Ao);
}

} // namespace

// The controls the page's rules work on, found once when binding.
struct TSectionLoadPage::Controls {
    std::vector<QWidget*> Stability, Weakening, Perpendicular, Angled, Notch, TensionNotch;
    TMathLabel* CompressionCaption = nullptr;                     // MathLabel23
    QLabel *Perp = nullptr, *Angle = nullptr, *Notched = nullptr; // Image4, Image3, Image2
    std::vector<QComboBox*> Slenderness;                          // lambda_gr1, lambda_gr2
    const LoadInputs::TTwinCombos* Twins = nullptr;               // ug*, ao*
    // The radio pairs: σ_c,90 or at an angle, the notch on the tension or compression edge.
    QAbstractButton *AtRightAngle = nullptr, *AtAngle = nullptr; // sc901, scalfa1
    QAbstractButton *TensionEdge = nullptr, *CompressionEdge = nullptr;
    std::array<QAbstractButton*, 3> Cases{}; // osl_typ0 .. osl_typ2
    // alfa_k2, and the reinforced beam's alfa_k1 once its page is built (JoinAlphaK).
    TSpinSpeedRealEdit *AlphaK = nullptr, *OtherAlphaK = nullptr;
};

namespace {

using Controls = TSectionLoadPage::Controls;

std::vector<QWidget*> Existing(QWidget& Root, std::initializer_list<const char*> Names)
{
    std::vector<QWidget*> out;
    for (const char* n : Names)
        if (auto* w = Child<QWidget>(Root, n)) out.push_back(w);
    return out;
}

// Enabling of the stability, weakening, compression and notch inputs.
void SetEnabled(const std::vector<QWidget*>& Widgets, bool On)
{
    for (QWidget* w : Widgets) {
        // Numeric edits are switched through their own SetEnabled instead of QWidget's setEnabled,
        // so they must be told apart before the general case.
        if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(w))
            e->SetEnabled(On);
        else
            w->setEnabled(On);
    }
}

void UpdateStabilityControls(InputHost& Host, const Controls& C)
{
    SetEnabled(C.Stability, Host.ActiveElement().Params.CheckStability != 0);
}

void UpdateWeakeningControls(InputHost& Host, const Controls& C)
{
    SetEnabled(C.Weakening, Host.ActiveElement().Params.SectionWeakening != 0);
}

QString CompressionCaption(const TParametryObliczen& P)
{
    if (P.BearingPerpendicular) return QStringLiteral("@s@_c,90,d_ [MPa] =");
    // The angle becomes part of the symbol: 30 degrees gives "@s@_c,30,d_ [MPa] =". The
    // perpendicular case has its fixed 90 whatever angle the record still holds.
    return QStringLiteral("@s@_c,") + ToQt(FormatFloat("0", P.BearingAngle)) +
           QStringLiteral(",d_ [MPa] =");
}

// Label shows the explanatory picture Name in today's fill, greyed or not.
void ShowExplanation(QLabel* Label, const char* Name, bool Grayed)
{
    const TColor fill = FillColour();
    // The key holds the name, the fill and the greying, everything the picture depends on; leaving
    // one out would let two different pictures pass for the same one.
    ShowDrawnPicture(Label, PictureKey(Name, fill, Grayed),
                     [&] { return ExplanatoryPicture(Name, fill, Grayed); });
}

// Pictures false: the page is not shown, its pictures wait for its showing.
void UpdateCompressionPerpControls(InputHost& Host, const Controls& C, bool Pictures = true)
{
    const TParametryObliczen& p = Host.ActiveElement().Params;
    const bool perp = p.BearingPerpendicular != 0;
    if (C.CompressionCaption) C.CompressionCaption->SetCaption(CompressionCaption(p));
    // The two groups are always opposite: the distances a, l and l_1 are open for perpendicular
    // compression, the angle for compression at an angle. The picture of the case not chosen is
    // greyed, not hidden.
    SetEnabled(C.Perpendicular, perp);
    SetEnabled(C.Angled, !perp);
    if (!Pictures) return;
    ShowExplanation(C.Perp, "SC_90", !perp);
    ShowExplanation(C.Angle, "SC_ALFA", perp);
}

void UpdateNotchControls(InputHost& Host, const Controls& C, bool Pictures = true)
{
    const TParametryObliczen& p = Host.ActiveElement().Params;
    // The chamfer inputs need both flags. With a notch on the compression edge, he1 and the two
    // edge buttons are enabled while x1 and l_skos1 are not. Without a notch all five are
    // disabled, and the picture still follows the stored edge but is greyed.
    const bool notched = p.NotchedSupport != 0, tension = notched && p.NotchOnTensionEdge != 0;
    SetEnabled(C.Notch, notched);
    SetEnabled(C.TensionNotch, tension);
    if (Pictures)
        ShowExplanation(C.Notched, p.NotchOnTensionEdge ? "BELKA_PODP1" : "BELKA_PODP2", !notched);
}

void FillSlenderness(const Controls& C, double V)
{
    for (QComboBox* c : C.Slenderness) {
        // editTextChanged is connected to SlendernessChanged, so an unblocked fill would run the
        // user's handler for each combo.
        const QSignalBlocker b(c);
        c->setEditText(ToQt(FormatFloat("0", V)));
    }
}

void FocusBack(QWidget* W)
{
    if (W) W->setFocus();
}

// The limiting slenderness typed or picked.
void SlendernessChanged(InputHost& Host, QComboBox* Other, QComboBox* Combo, bool Second)
{
    // Changes made while the host fills the controls are not the user's, and storing them would
    // mark an untouched project as modified.
    if (Host.Updating()) return;
    QString t = Combo->currentText().trimmed();
    // A cleared field counts as 0 instead of as a writing error, so it gets the range message
    // below.
    if (t.isEmpty()) t = QStringLiteral("0");
    double v = 0;
    // Text that is no number is the one case that ends without storing: the record keeps its last
    // limit and the focus returns to the combo. The range messages further down only inform, and
    // the number goes on to the comparison with the record.
    if (!TryStrToFloat(FromQt(t), v)) {
        TaskMessageDlg("Popraw!", Second ? "Błąd w zapisie!" : "Błąd w zapisie.", mkError, mbOK);
        FocusBack(Combo);
        return;
    }
    if (v > 200)
        TaskMessageDlg("Wartość spoza zakresu.", "Dopuszaczalna smukłość graniczna 200!", mkWarning,
                       mbOK);
    else if (!(v > 0))
        TaskMessageDlg("Wartość spoza zakresu.", "Smukłość graniczna >0!", mkWarning, mbOK);
    TParametryObliczen& p = Host.ActiveElement().Params;
    // The handler runs on each text change and again on leaving the combo; this stops a repeated
    // run with the same number before it recalculates.
    if (v == p.SlendernessLimit) return;
    p.SlendernessLimit = v;
    // The other combo shows it; the one typed in keeps the user's text and caret.
    if (Other) {
        const QSignalBlocker b(Other);
        Other->setEditText(ToQt(FormatFloat("0", v)));
    }
    Host.MarkModified();
    Host.Recalculate();
}

class FocusOut : public QObject {
public:
    FocusOut(QObject* Parent, std::function<void()> F) : QObject(Parent), f_(std::move(F)) {}

protected:
    bool eventFilter(QObject* O, QEvent* E) override
    {
        // The event is passed on afterwards, so the watched widget still does its own work on
        // losing the focus.
        if (E->type() == QEvent::FocusOut) f_();
        return QObject::eventFilter(O, E);
    }

private:
    std::function<void()> f_;
};

// The stand-in of the maker's deflection-coefficient library: α_k and its description.
class BexorDialog final : public DeflectionCoefficientLibrary {
public:
    bool Available() const override { return true; }
    double ShowBexor(QWidget* Parent, int, double Leff, double Mky,
                     std::string& Description) override
    {
        QDialog dlg(Parent);
        dlg.setObjectName(QStringLiteral("BexorDlg"));
        dlg.setWindowTitle(QStringLiteral("Współczynnik ugięcia"));
        auto* form = new QFormLayout(&dlg);
        form->addRow(
            new QLabel(QStringLiteral("l_eff = %1 m,  M_y,k = %2 kNm")
                           .arg(ToQt(FormatFloat("0.00", Leff)), ToQt(FormatFloat("0.00", Mky))),
                       &dlg));
        auto* alpha = new TRealEdit(&dlg);
        alpha->setObjectName(QStringLiteral("alfa_k"));
        alpha->SetRange(0, 100);
        // The edit starts at 1 and not at the coefficient in the record, which is not handed in;
        // only the description comes in with its stored text.
        alpha->SetValue(1);
        form->addRow(QStringLiteral("α_k (× 5/48) ="), alpha);
        auto* text = new QPlainTextEdit(ToQt(Description), &dlg);
        text->setObjectName(QStringLiteral("opis"));
        text->setTabChangesFocus(true);
        form->addRow(QStringLiteral("Opis"), text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
        form->addRow(buttons);
        // A negative result stands for Cancel, and Description is left as it was. AlfaKButtonClick
        // accepts positive coefficients only, so -1 ends there without a change.
        if (dlg.exec() != QDialog::Accepted) return -1;
        // The buffer holds 255 characters of Windows-1250 text.
        Description = FromQt(text->toPlainText().left(255));
        return alpha->Value();
    }
};

// The stress window lives as long as the main window, so its sides stay between uses.
TSigmaCalcDlg& StressWindow(QWidget& Root)
{
    auto* dlg = Root.findChild<TSigmaCalcDlg*>(QStringLiteral("SigmaCalcDlg"));
    if (!dlg) dlg = new TSigmaCalcDlg(&Root);
    return *dlg;
}

void AlfaKButtonClick(InputHost& Host, QWidget& Root, TSpinSpeedRealEdit* Edit,
                      TSpinSpeedRealEdit* Other)
{
    DeflectionCoefficientLibrary& lib =
        g_library ? *g_library : DefaultDeflectionCoefficientLibrary();
    TElementRec& e = Host.ActiveElement();
    if (!lib.Available()) {
        TaskMessageDlg("Nie można uruchomić tej funkcji!",
                       "Nie znaleziono biblioteki " +
                           FromQt(QCoreApplication::applicationDirPath()) +
                           "\\Bexor.dll\nProszę skontaktować się z dystrybutorem programu!",
                       mkWarning, mbOK);
        return;
    }
    // The library works on a copy of the description, so nothing reaches the record until the
    // answer has been accepted.
    std::string buffer = e.Extra2.AlphaKText.Get();
    const double alpha = lib.ShowBexor(&Root, 1, e.Params.EffectiveSpan, e.Extra.Myk, buffer);
    // Written as a negated comparison so that NaN is refused together with 0, negative values and
    // the -1 of a cancelled dialog; infinity needs the second test.
    if (!(alpha > 0) || !std::isfinite(alpha)) return;
    InputBinder::WriteControl(Edit, alpha);
    // The value is read back from the edit after writing, so the record holds exactly what the
    // control reports and not a number the control may have adjusted.
    const double shown = Edit->Value();
    // The description counts as well: the same coefficient with a new text is still stored and
    // marks the project as modified.
    if (shown == double(e.Extra.AlphaK) && buffer == e.Extra2.AlphaKText.Get()) return;
    e.Extra2.AlphaKText.Set(buffer);
    e.Extra.AlphaK = shown;
    // The other α_k edit shows the same record field. It is nullptr until the reinforced beam's
    // page has joined, and then there is nothing to update.
    if (Other) InputBinder::WriteControl(Other, shown);
    Host.MarkModified();
    Host.Recalculate();
}

} // namespace

DeflectionCoefficientLibrary& DefaultDeflectionCoefficientLibrary()
{
    // Made on the first use and kept until the program ends. It holds no data of its own, since
    // each call builds a new dialog, so one object serves every page.
    static BexorDialog dialog;
    return dialog;
}

void TSectionLoadPage::SetDeflectionCoefficientLibrary(DeflectionCoefficientLibrary* Library)
{
    g_library = Library;
}

namespace {

// Makes the inputs for one check kind, 0 to 11, in the order in which they stand on the page; any
// other number gives an empty page. Most numeric rows name their record field here and are bound
// through AddDeclared. Controls without one, such as check boxes, radio buttons and combos, are
// connected by object name in Connect, so renaming one here silently breaks its lookup there.
QWidget* BuildCheckPage(int Kind, QWidget* Parent)
{
    auto* page = new QWidget(Parent);
    page->setObjectName(QStringLiteral("SGNPage%1").arg(Kind));
    auto* g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);
    g->setColumnStretch(2, 1);
    switch (Kind) {
    case 0:
        Row(g, "Nt1", "Params.Nt", "Siła rozciągająca     N_t_ =", 10000, 1, 2);
        break;
    case 1:
        Text(g, "", "Naprężenia rozciągające");
        Row(g, "sigma_roz901", "Params.SigmaT90d", "@s@_t,90,d_ =", 10000, 1, 2);
        break;
    case 2: {
        Text(g, "", "Siła ściskająca");
        Row(g, "Nc1", "Params.Nc", "N_c_ =", 10000, 1, 2);
        Buckling(g, "lex1", "ley1");
        Button<QCheckBox>(g, "oslabienie1", "Osłabienie przekroju");
        Row(g, "An1", "Params.NetArea", "Pole przekroju netto  A_n_ =", 1e6, 1, 1, 0,
            "Wartość nie większa od pola przekroju brutto.");
        Button<QRadioButton>(g, "osl_typ0", "symetryczne osłabienia nie naruszają krawędzi pręta");
        Button<QRadioButton>(g, "osl_typ1",
                             "niesymetryczne osłabienia nie naruszają krawędzi pręta");
        Button<QRadioButton>(g, "osl_typ2", "inny przypadek");
        TypedCombo(g, "lambda_gr1", "@l@_gr_ =", kSlenderness);
        break;
    }
    case 3: {
        Text(g, "", "Naprężenia ściskające");
        // This row uses the edit with a button, because Connect attaches the stress window to it.
        auto* s = AddEditRow<TSpeedRealEdit>(
            g, g->rowCount(),
            {"sigma_sc901", "@s@_c,90,d_ [MPa] =", 0, 10000, "", "", 2, "Params.SigmaC90d"});
        // The row just added is the last one, and its column 0 holds the caption. It gets a name
        // so that FindControls can reach it and the caption can follow the chosen angle.
        g->itemAtPosition(g->rowCount() - 1, 0)
            ->widget()
            ->setObjectName(QStringLiteral("MathLabel23"));
        (void)s;
        Button<QRadioButton>(g, "sc901", "Ściskanie prostopadłe do włókien");
        PictureLabel(g, "Image4");
        Row(g, "sc90_a1", "Params.BearingEdgeDistance", "a [mm] =", 1000, 5, 0);
        Row(g, "sc90_l1", "Params.BearingLength", "l [mm] =", 1000, 5, 0);
        Row(g, "sc90_l11", "Params.BearingSpacing", "l_1_ [mm] =", 1000, 5, 0);
        Button<QRadioButton>(g, "scalfa1", "Ściskanie skośne do włókien");
        PictureLabel(g, "Image3");
        Row(g, "sc90_alfa1", nullptr, "Kąt nachylenia przekroju                @a@ [!0!]=", 90, 1,
            1);
        break;
    }
    case 4:
        ForcesBending(g, "My1", "Mz1");
        Stability(g, "statecznosc1", "ld1", "ao1");
        break;
    case 5:
        ForcesBending(g, "My2", "Mz2");
        Row(g, "Nt3", "Params.Nt", "Siła rozciągająca    N_t_ =", 10000, 1, 2);
        break;
    case 6:
        ForcesBending(g, "My3", "Mz3");
        Row(g, "Nc2", "Params.Nc", "Siła ściskająca       N_c_ =", 10000, 1, 2);
        Stability(g, "statecznosc2", "ld2", "ao2");
        Buckling(g, "lex2", "ley2");
        TypedCombo(g, "lambda_gr2", "@l@_gr_ =", kSlenderness);
        break;
    case 7:
        Text(g, "", "Siła ścinająca");
        Row(g, "Ty1", "Params.V", "V =", 10000, 1, 2);
        Button<QCheckBox>(g, "scin_blk_podc1", "Belka podcięta na podporze");
        Button<QRadioButton>(g, "scin_kraw_scisk1", "podcięcie krawędzi ściskanej");
        Button<QRadioButton>(g, "scin_kraw_rozc1", "podcięcie krawędzi rozciąganej");
        PictureLabel(g, "Image2");
        Text(g, "Label26", "Efektywna wysokość przekroju");
        // Row passes no message for the lower end, so the range is set once more with a text for
        // both ends; the numbers stay 0 to 200.
        Row(g, "he1", nullptr, "h_e_[cm] =", 200, 1, 1, 0,
            "Wysokość efektywna nie większa niż wysokość przekroju.")
            ->SetRange(
                0, 200,
                QStringLiteral("Wysokość efektywna nie mniejsza niż 1/3 wysokości  przekroju."),
                QStringLiteral("Wysokość efektywna nie większa niż wysokość przekroju."));
        Text(g, "Label24", "Odległość od punktu podparcia do początku skosu");
        Row(g, "x1", "Params.ChamferStart", "x [cm] =", 100, 1, 1);
        Text(g, "Label251", "Długość skosu");
        Row(g, "l_skos1", "Params.ChamferLength", "a [cm] =", 100, 1, 1);
        break;
    case 8:
        Row(g, "Mtor1", "Params.Mtor", "Moment skręcający M_tor_ =", 10000, 1, 2);
        break;
    case 9:
        Row(g, "Mtor2", "Params.Mtor", "Moment skręcający M_tor_ =", 10000, 1, 2);
        Row(g, "Ty2", "Params.V", "Siła ścinająca             V =", 10000, 1, 2);
        break;
    case 10:
        Text(g, "", "Naprężenia rozciągające");
        Row(g, "sigma_roz902", "Params.SigmaT90d", "@s@_t,90,d_ [MPa] =", 10000, 1, 2);
        Text(g, "", "Naprężenia ścinające");
        Row(g, "tau_d1", "Params.TauD", "@t@_d_ [MPa] =", 10000, 1, 2);
        break;
    case 11: {
        Text(g, "", "Ugięcie graniczne");
        {
            // As in TypedCombo, the row number is taken before the label is added, so that label
            // and combo share a row.
            const int r = g->rowCount();
            g->addWidget(new TMathLabel(QStringLiteral("u_net,fin_= "), page), r, 0);
            g->addWidget(LoadInputs::MakeDeflectionLimitCombo(QStringLiteral("ug4"), page), r, 1);
        }
        Button<QCheckBox>(g, "elmn_remont7", "element w remontowanym obiekcie starym");
        Text(g, "", "Rozpiętość przesła");
        // The last argument is the minimum, so a span runs from 1 to 20 and cannot be set to zero.
        Row(g, "leff3", "Params.EffectiveSpan", "l_eff_ =", 20, 0.1, 2, 1);
        Text(g, "", "Współczynnik ugięcia");
        AddEditRow<TSpeedRealEdit>(
            g, g->rowCount(), {"alfa_k2", "@a@_k_= (5/48) x", 0, 100, "", "", 2, "Extra.AlphaK"});
        Text(g, "", "Moment zginający");
        Row(g, "Mky2", "Extra.Myk", "M_y,k_ =", 10000, 1, 2);
        break;
    }
    default:
        break;
    }
    return page;
}

// The page's controls by their names, once; nullptr when the check pages are not built.
std::shared_ptr<Controls> FindControls(QWidget& Root)
{
    // Nt1 is on the first check page and stands for all twelve, as Build makes them in one loop.
    // That is why Connect can use several of the later lookups without testing them.
    if (!Child<QWidget>(Root, "Nt1")) return nullptr;
    auto c = std::make_shared<Controls>();
    c->Stability = Existing(Root, {"ao1", "ao2", "ao4", "ld1", "ld2", "ld3"});
    c->Weakening = Existing(Root, {"osl_typ0", "osl_typ1", "osl_typ2", "An1"});
    c->Perpendicular = Existing(Root, {"sc90_a1", "sc90_l1", "sc90_l11"});
    c->Angled = Existing(Root, {"sc90_alfa1"});
    c->Notch = Existing(Root, {"scin_kraw_scisk1", "scin_kraw_rozc1", "he1"});
    c->TensionNotch = Existing(Root, {"x1", "l_skos1"});
    c->CompressionCaption = Child<TMathLabel>(Root, "MathLabel23");
    c->AlphaK = Child<TSpinSpeedRealEdit>(Root, "alfa_k2");
    c->Perp = Child<QLabel>(Root, "Image4");
    c->Angle = Child<QLabel>(Root, "Image3");
    c->Notched = Child<QLabel>(Root, "Image2");
    for (const char* n : {"lambda_gr1", "lambda_gr2"})
        if (auto* l = Child<QComboBox>(Root, n)) c->Slenderness.push_back(l);
    // Kept by address, so the lists that Twins returns have to outlive this structure.
    c->Twins = &LoadInputs::Twins(Root);
    c->AtRightAngle = Child<QAbstractButton>(Root, "sc901");
    c->AtAngle = Child<QAbstractButton>(Root, "scalfa1");
    c->TensionEdge = Child<QAbstractButton>(Root, "scin_kraw_rozc1");
    c->CompressionEdge = Child<QAbstractButton>(Root, "scin_kraw_scisk1");
    for (int n = 0; n < 3; ++n)
        c->Cases[n] =
            Child<QAbstractButton>(Root, std::string("osl_typ").append(std::to_string(n)).c_str());
    return c;
}

// Joins the check pages to the record. The handlers keep C by shared pointer, so the found
// controls stay available as long as a connection can fire, and a pointer filled in later, as
// JoinAlphaK does, is seen by handlers connected here.
void Connect(InputBinder& Binder, InputHost& Host, QWidget& Root,
             const std::shared_ptr<const Controls>& C)
{
    QWidget* root = &Root;
    InputHost* host = &Host;
    if (!C) return;
    const auto existing = [root](QStringList L) {
        QStringList out;
        for (const QString& n : L)
            if (root->findChild<QWidget*>(n)) out << n;
        return out;
    };
    // Each control of a family bound to its field, the others of the family as mirrors.
    // A control of the check pages; its twins on other pages are bound by their own pages.
    const auto mine = [root](const QString& Name) {
        // Walks up from the control to a parent named "SGNPage" plus a number. elmn_remont7 lies
        // within SGNPage11 and is accepted; a control of the same family on another page reaches
        // the top without a match and is left to that page.
        for (QWidget* w = root->findChild<QWidget*>(Name); w; w = w->parentWidget())
            if (w->objectName().startsWith(QLatin1String("SGNPage"))) return true;
        return false;
    };
    const auto family = [&](QStringList Names, const char* Field,
                            std::function<void()> After = {}) {
        for (const QString& n : existing(Names))
            if (mine(n)) Binder.Add(n, Field, After);
    };
    // The numeric edits as declared where they were built.
    Binder.AddDeclared(Root);
    // The whole family is listed, but of these seven only elmn_remont7 is made by BuildCheckPage,
    // so it is the only one bound here.
    family({"elmn_remont1", "elmn_remont2", "elmn_remont3", "elmn_remont4", "elmn_remont5",
            "elmn_remont6", "elmn_remont7"},
           "Params.Renovation");
    family({"statecznosc1", "statecznosc2", "statecznosc3", "statecznosc4"},
           "Params.CheckStability", [C, host] { UpdateStabilityControls(*host, *C); });
    for (const char* n : {"ao1", "ao2"})
        LoadInputs::ConnectLoadLevel(Host, Root, Child<QComboBox>(Root, n));
    LoadInputs::ConnectDeflectionLimit(Host, Root, Child<QComboBox>(Root, "ug4"));
    // This row was built without a field, so it has to be bound by name. Its follow-up is needed
    // because the caption of the stress edit contains the angle.
    Binder.Add(QStringLiteral("sc90_alfa1"), "Params.BearingAngle",
               [C, host] { UpdateCompressionPerpControls(*host, *C); });
    // One button of the pair is enough: choosing scalfa1 makes Qt uncheck sc901, and that change
    // carries the new state. The notch edges below work the same way through scin_kraw_rozc1.
    Binder.Add(QStringLiteral("sc901"), "Params.BearingPerpendicular",
               [C, host] { UpdateCompressionPerpControls(*host, *C); });
    // Also declared without a field when it was built, so binding it here is what ties it to the
    // record.
    Binder.Add(QStringLiteral("he1"), "Params.EffectiveHeight");
    Binder.Add(QStringLiteral("scin_blk_podc1"), "Params.NotchedSupport",
               [C, host] { UpdateNotchControls(*host, *C); });
    Binder.Add(QStringLiteral("scin_kraw_rozc1"), "Params.NotchOnTensionEdge",
               [C, host] { UpdateNotchControls(*host, *C); });
    Binder.Add(QStringLiteral("oslabienie1"), "Params.SectionWeakening",
               [C, host] { UpdateWeakeningControls(*host, *C); });
    for (int n = 0; n < 3; ++n) {
        auto* b =
            Child<QRadioButton>(Root, std::string("osl_typ").append(std::to_string(n)).c_str());
        QObject::connect(b, &QRadioButton::toggled, b, Guarded([host, n](bool On) {
                             TParametryObliczen& p = host->ActiveElement().Params;
                             // A change of choice toggles two buttons. Going from case 0 to case
                             // 1, osl_typ0 reports false and is ignored here, while osl_typ1
                             // reports true and stores 1, so there is a single recalculation.
                             if (host->Updating() || !On || p.WeakeningCase == n) return;
                             p.WeakeningCase = std::uint8_t(n);
                             host->MarkModified();
                             host->Recalculate();
                         }));
    }
    for (const char* n : {"lambda_gr1", "lambda_gr2"}) {
        auto* c = Child<QComboBox>(Root, n);
        // Character 9 is the digit that ends the name, counting from 0: "lambda_gr2" makes the
        // second combo, and its partner is lambda_gr1.
        const bool second = n[9] == '2';
        QComboBox* other = Child<QComboBox>(Root, second ? "lambda_gr1" : "lambda_gr2");
        const auto run =
            Guarded([host, other, c, second] { SlendernessChanged(*host, other, c, second); });
        // Reacts to each keystroke: typing 175 into an empty field stores 1, then 17, then 175.
        // Leaving the combo runs the same handler once more, which repeats the message for a
        // number out of range.
        QObject::connect(c, &QComboBox::editTextChanged, c, run);
        c->installEventFilter(new FocusOut(c, run));
    }
    // The α_k edits of this page and of the reinforced beam open the same dialog; the
    // reinforced beam's joins when its page is built.
    if (TSpinSpeedRealEdit* a = C->AlphaK) {
        a->SetSpeedButtonVisible(true);
        // OtherAlphaK is read at the click and not when connecting, since the reinforced beam's
        // page may be built long after this.
        QObject::connect(a, &TSpinSpeedRealEdit::ButtonClicked, a, Guarded([host, root, a, C] {
                             AlfaKButtonClick(*host, *root, a, C->OtherAlphaK);
                         }));
    }
    // The stress window presets its force from N_c once; its answer is stored as typed.
    if (auto* s = Child<TSpinSpeedRealEdit>(Root, "sigma_sc901")) {
        InputBinder* binder = &Binder;
        QObject::connect(s, &TSpinSpeedRealEdit::ButtonClicked, s, Guarded([host, root, s, binder] {
                             double sigma = 0;
                             if (!ShowSigmaCalcDlg(StressWindow(*root),
                                                   host->ActiveElement().Params.Nc, sigma) ||
                                 !std::isfinite(sigma))
                                 return;
                             s->SetValue(sigma);
                             // Setting the value comes first, and Handle then treats the edit as
                             // if the user had typed the number.
                             binder->Handle(s);
                         }));
    }
}

void RefreshPictures(QWidget& Root)
{
    // Replaces the icons of the two pickers made on the check pages; the reinforced beam's page
    // looks after its own.
    for (const char* n : {"ao1", "ao2"})
        if (auto* c = Child<QComboBox>(Root, n))
            for (int i = 0; i < 3 && i < c->count(); ++i)
                c->setItemIcon(i, LoadLevelIcon(i));
}

// Pictures: the explanatory pictures too, where the section design shows.
void Fill(InputHost& Host, const Controls* C, bool Pictures)
{
    // Before Bind, or when the check pages were not found, there is nothing to fill.
    if (!C) return;
    const TParametryObliczen& p = Host.ActiveElement().Params;
    const auto check = [](QAbstractButton* B, bool On) {
        if (!B) return;
        // Only the button being set is blocked, so that showing the record does not run its own
        // handler.
        const QSignalBlocker block(B);
        B->setChecked(On);
    };
    // Both buttons of a pair are set because Qt refuses to uncheck the checked button of an
    // exclusive group. Clearing sc901 alone would do nothing; checking scalfa1 is what releases
    // it.
    check(C->AtRightAngle, p.BearingPerpendicular != 0);
    check(C->AtAngle, p.BearingPerpendicular == 0);
    check(C->TensionEdge, p.NotchOnTensionEdge != 0);
    check(C->CompressionEdge, p.NotchOnTensionEdge == 0);
    for (int n = 0; n < 3; ++n) check(C->Cases[n], p.WeakeningCase == n);
    FillSlenderness(*C, p.SlendernessLimit);
    LoadInputs::FillDeflectionLimits(C->Twins->Limits, p.DeflectionLimit);
    LoadInputs::FillLoadLevels(C->Twins->Levels, p.LoadLevel);
    UpdateStabilityControls(Host, *C);
    UpdateWeakeningControls(Host, *C);
    // The pictures are drawn only when the caller asks for them and the active element is a plain
    // section. Enabling and captions are updated in either case.
    const bool shown = Pictures && Host.ActiveElement().Params.Kind == KindSection;
    UpdateNotchControls(Host, *C, shown);
    UpdateCompressionPerpControls(Host, *C, shown);
}

} // namespace

TSectionLoadPage::TSectionLoadPage(const TPageContext& Context, TSectionPage& Section)
    : ctx_(Context), section_(Section)
{
}

void TSectionLoadPage::ShowKind(int Kind)
{
    // Runs the two updates that have pictures, this time with them. For other kinds the page is
    // not on show, and before Bind there are no controls.
    if (Kind != KindSection || !c_) return;
    UpdateNotchControls(ctx_.Host, *c_);
    UpdateCompressionPerpControls(ctx_.Host, *c_);
}

void TSectionLoadPage::Build(TPageSlots& Slots)
{
    QWidget* sgn = MakeNotebookPage("Przekroj", "Wymiarowanie przekroju");
    // The cast relies on MakeNotebookPage giving the page a box layout; with another layout type
    // the inserts below would be invalid.
    auto* v = static_cast<QBoxLayout*>(sgn->layout());
    auto* kinds = new QComboBox(sgn);
    kinds->setObjectName(QStringLiteral("SGNTyp1"));
    // The position in this list is stored as Params.CheckKind and used directly as the index of
    // the stack page, so the names and the cases of BuildCheckPage must keep the same order.
    for (std::string_view k : kCheckKindNames) kinds->addItem(ToQt(k));
    v->insertWidget(1, kinds);
    auto* nb3 = new QStackedWidget(sgn);
    nb3->setObjectName(QStringLiteral("Notebook3"));
    // Each check kind's page with its duration picker.
    const int pickers[12] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int n : pickers) {
        auto* page = new QWidget(nb3);
        auto* pl = new QVBoxLayout(page);
        pl->setContentsMargins(0, 0, 0, 0);
        // The page is added to the stack only at the end of the loop body, so count() is still
        // this page's own index: 0 in the first pass and 11 in the last.
        pl->addWidget(BuildCheckPage(nb3->count(), page));
        // The picker's caption stands right above it on every check page.
        auto* label = new QLabel(QStringLiteral("Klasa trwania obciążenia"), page);
        if (nb3->count() == 0) label->setObjectName(QStringLiteral("Label6"));
        pl->addWidget(label);
        pl->addWidget(TTimberPage::MakeDurationPicker(n, page));
        pl->addStretch(1);
        nb3->addWidget(page);
    }
    v->insertWidget(2, nb3);
    checkPages_ = nb3;
    Slots.Notebooks[NotebookLoads][0] = sgn;
}

void TSectionLoadPage::Bind(InputBinder& Binder)
{
    // The controls must be found before Connect, which hands them to its handlers. Build has to
    // come first, as this looks for the widgets it made and the handler below uses checkPages_.
    c_ = FindControls(ctx_.Root);
    Connect(Binder, ctx_.Host, ctx_.Root, c_);
    Binder.Add(QStringLiteral("SGNTyp1"), "Params.CheckKind", [this] {
        // The handler reads the kind back from the record, which the binder has stored by now, and
        // shows its page first. The limits of the effective height and the pages that depend on
        // the kind follow.
        checkPages_->setCurrentIndex(ctx_.Host.ActiveElement().Params.CheckKind);
        section_.UpdateEffectiveHeightLimits();
        if (ctx_.ShowKindPages) ctx_.ShowKindPages();
    });
}

void TSectionLoadPage::JoinAlphaK(TSpinSpeedRealEdit* Other)
{
    if (!c_ || !Other) return;
    // The structure is shared with the handlers made in Connect, so from now on a coefficient
    // chosen at alfa_k2 is also written into this edit. The connection below does the same in the
    // other direction.
    c_->OtherAlphaK = Other;
    Other->SetSpeedButtonVisible(true);
    InputHost* host = &ctx_.Host;
    QWidget* root = &ctx_.Root;
    const std::shared_ptr<Controls> c = c_;
    QObject::connect(
        Other, &TSpinSpeedRealEdit::ButtonClicked, Other,
        Guarded([host, root, Other, c] { AlfaKButtonClick(*host, *root, Other, c->AlphaK); }));
}

void TSectionLoadPage::Fill()
{
    // The pictures follow in ShowKind, which the window calls after every filling.
    ::Fill(ctx_.Host, c_.get(), false);
    // Bind's handler for SGNTyp1 follows the user's choice; a fill sets the visible check page
    // itself.
    checkPages_->setCurrentIndex(ctx_.Host.ActiveElement().Params.CheckKind);
}

void TSectionLoadPage::ColorsChanged(bool Shown)
{
    RefreshPictures(ctx_.Root);
    // While the page is hidden only the load-level icons are replaced. The explanatory pictures
    // take the new fill at the next ShowKind, which asks for the colour again.
    if (Shown) ::Fill(ctx_.Host, c_.get(), true);
}
