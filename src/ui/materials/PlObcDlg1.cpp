/*
 * Lets the user edit the loads on a roof purlin and shows the resulting line load and a scheme
 * while the values change. The data lives in Params, Extra, Buckling and Page: showing the dialog
 * brings their codes into range, copies them into the controls and computes Out. After that a
 * change goes from a control's signal through its handler into the data and on to Recompute, which
 * repaints the result line and, where needed, the scheme. The calculator buttons write to the same
 * data from either the load library or the program's own windows, then refresh the controls. The
 * updating_ flag marks changes made by the code itself, so that the handlers do not take them for
 * the user's.
 */
#include "ui/materials/PlObcDlg1.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/loaddefs/LoadLibrary.h"
#include "materials/loaddefs/ObcDef.h"
#include "materials/loads/WindLoad.h"
#include "ui/materials/LoadDialogSupport.h"
#include "ui/materials/LoadTableDlg.h"
#include "ui/materials/MaterialText.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"

#include "project/ProgramPaths.h"

#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/PlatewObcDrawing.h"

namespace {

constexpr double kBattens = 0.05; // kN/m², the battens' weight under the covering

// A box drawn by a function.
class PaintBox : public QWidget {
public:
    // The function is kept for the life of the box and runs on every paint event. Those passed in
    // Build capture the dialog and read its fields at that moment, so update() is enough to show
    // new data.
    PaintBox(const char* Name, QSize Size, std::function<void(QPainter&, QSize)> Paint,
             QWidget* Parent)
        : QWidget(Parent), paint_(std::move(Paint))
    {
        setObjectName(Name);
        setFixedSize(Size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(clBtnFace));
        paint_(p, size());
    }

private:
    std::function<void(QPainter&, QSize)> paint_;
};

// A load in kN/m², with the "..." button of its calculator when it has one.
TSpinSpeedRealEdit* LoadEdit(const char* Name, double Min, bool Button, QWidget* Parent)
{
    // Min is 0 for dead and snow loads and -100 for wind loads, where suction is entered as a
    // negative value. The button exists only in the SpeedReal kind, so its name is set only for
    // that kind.
    auto* e = MakeRealEdit(
        Name, Button ? TSpinSpeedRealEdit::Kind::SpeedReal : TSpinSpeedRealEdit::Kind::Real, Min,
        100, 3, 0.01, Parent);
    if (Button)
        e->SpeedButton()->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Button"));
    // The width is measured in the edit's own font from a sample with a sign, three digits and
    // three decimals, so the longest value in the range, such as -100,000, fits with 40 pixels to
    // spare.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-000,000")) + 40);
    return e;
}

TSpinSpeedRealEdit* FactorEdit(const char* Name, QWidget* Parent)
{
    return MakeRealEdit(Name, TSpinSpeedRealEdit::Kind::SpinReal, 0.9, 2, 2, 0.01, Parent);
}

// List items drawn as their picture with the text word-wrapped beside it.
class PictureDelegate : public QStyledItemDelegate {
public:
    using Paint = std::function<void(Canvas&, TSize, int Index)>;
    // The painter function gets the row number and draws from its own origin. The row therefore
    // has to match the code that the picture stands for; a list whose rows differ from the codes
    // converts them in its function, as range2_ does.
    PictureDelegate(Paint P, QObject* Parent) : QStyledItemDelegate(Parent), paint_(std::move(P)) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override
    {
        const bool selected = Option.state & QStyle::State_Selected;
        Painter->save();
        Painter->fillRect(Option.rect,
                          Option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        const QRect pic(Option.rect.left() + 2, Option.rect.top() + 2, kPicture.width(),
                        kPicture.height());
        // Moving the origin to the picture's corner lets the same picture function serve each row.
        // The restore below brings back the view's coordinates before the text is drawn in terms
        // of Option.rect.
        Painter->translate(pic.topLeft());
        {
            // The inner block ends the canvas before the painter is restored, so the pen, brush or
            // font it leaves on the painter cannot carry over into the text.
            QPainterCanvas c(*Painter);
            paint_(c, {pic.width(), pic.height()}, Index.row());
        }
        Painter->restore();
        Painter->save();
        Painter->setPen(
            Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // The picture takes x from 2 to 66 in the row and the text starts at 64 + 8 = 72, which
        // leaves a gap of 6 pixels.
        const QRect text = Option.rect.adjusted(kPicture.width() + 8, 2, -2, -2);
        Painter->drawText(text, Qt::AlignVCenter | Qt::TextWordWrap, Index.data().toString());
        Painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // Only the width comes from the standard hint, and it is at least 260. The height is fixed
        // at 44 + 4 = 48, which leaves 2 pixels above and below the picture; a text that wraps has
        // to fit in that height.
        QSize s = QStyledItemDelegate::sizeHint(Option, Index);
        return {std::max(s.width(), 260), kPicture.height() + 4};
    }
    static constexpr QSize kPicture{64, 44};

private:
    Paint paint_;
};

QComboBox* FactorList(const char* Name, double A, double B, QWidget* Parent)
{
    // An editable list that offers two usual factors and also takes a typed one. NoInsert keeps
    // typed text out of the items, so the rows stay A and B. The lists come in pairs built with
    // equal A and B, and FactorChosen relies on that when it copies a row number from one list to
    // its twin.
    auto* c = new QComboBox(Parent);
    c->setObjectName(Name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItem(Qs(FormatFloat("0.00", A)));
    c->addItem(Qs(FormatFloat("0.00", B)));
    return c;
}

// The load texts are held in the library's own text type; this function and Text below convert at
// the border, so the handlers can work with std::string.
void SetText(TDaneDodatkowe& E, int Index, const std::string& S)
{
    E.LoadTexts[Index] = StrToDllStr(S);
}
std::string Text(const TDaneDodatkowe& E, int Index) { return DllStrToStr(E.LoadTexts[Index]); }

} // namespace

// The controls are created once here and hold no data yet. The caller sets Params, Extra, Buckling
// and Page before showing the dialog, and showEvent copies them in.
TPlObcDlg1::TPlObcDlg1(LoadWindows& Windows, QWidget* Parent) : QDialog(Parent), w_(Windows)
{
    setObjectName("TPlObcDlg1");
    setWindowTitle(QStringLiteral("Wartość obciążenia rozłożonego na płatwi"));
    Build();
    EnterMovesFocus(*this);
}

// Creates the controls first and connects them last, when the members that the handlers use all
// exist. The painting functions capture the dialog and read its data when they run, not when they
// are built.
void TPlObcDlg1::Build()
{
    auto* lay = new QVBoxLayout(this);
    resultLine_ = new PaintBox(
        "PaintBox2", QSize(640, 44),
        [this](QPainter& p, QSize s) {
            QPainterCanvas c(p);
            c.Font().Color = clNavy;
            c.Brush().SetStyle(TBrushStyle::bsClear);
            const TPurlinLoadLine line = ResultLine();
            // The letter with an accent gives the full line height. With h = 16 in the 44 pixel
            // box a single line starts at (44 - 16) / 2 = 14, while two lines start at (44 - 32) /
            // 2 = 6 and 22.
            const int h = c.TextHeight("Ź");
            TRect r;
            if (line.Second.empty()) {
                DrawFormattedText(c, 6, (s.height() - h) / 2, line.First, r);
            } else {
                const int top = (s.height() - 2 * h) / 2;
                DrawFormattedText(c, 6, top, line.First, r);
                // The second line is moved right by the width of the prefix, so it starts under
                // the text that follows the prefix in the first line.
                const int indent = FormattedTextWidth(c, PurlinLoadLinePrefix);
                DrawFormattedText(c, 6 + indent, top + h, line.Second, r);
            }
        },
        this);
    lay->addWidget(resultLine_);

    auto* body = new QHBoxLayout;
    scheme_ = new PaintBox(
        "PaintBox1", QSize(332, 346),
        [this](QPainter& p, QSize s) {
            QPainterCanvas c(p);
            // All loads are handed over whatever the position and page, together with the codes
            // that tell them apart. No partial factor is among them, which is why Recompute(false)
            // may leave the scheme as it is. A factor added here would need the callers of
            // Recompute(false) changed.
            TPurlinSchemeInput in;
            in.Position = Params.PurlinPosition;
            in.Page = Page;
            in.Alpha = Params.RoofSlope;
            in.l1 = Params.PurlinSegmentL1;
            in.l2 = Params.PurlinSegmentL2;
            in.DeadLoad = Params.RoofDeadLoad;
            in.Insulation = Params.InsulationLoad;
            in.InsulationRange = Params.PurlinInsulationRange;
            in.Snow = Params.SnowLoad;
            in.SnowLeft = Params.SnowLoadCase1;
            in.SnowRight = Params.SnowLoadCase2;
            in.Pressure = Params.WindPressure;
            in.Suction = Extra.WindSuction;
            in.Windward1 = Params.WindLoadCase1;
            in.Windward2 = Params.WindLoadCase2;
            in.Leeward = Params.WindLoadCase3;
            PaintPurlinScheme(c, {s.width(), s.height()}, in, Colors);
        },
        this);
    body->addWidget(scheme_);

    auto* right = new QVBoxLayout;
    auto* geo = new QGridLayout;
    alfa_ = MakeRealEdit("alfa1", TSpinSpeedRealEdit::Kind::SpinSpeedReal, 0, 80, 1, 1, this);
    alfa_->SpeedButton()->setObjectName("alfa1Button");
    // The button shows only when the caller has supplied the percent calculator. The double click
    // on the field stays connected in either case, so SlopeFromPercent tests for the calculator
    // again.
    alfa_->SetSpeedButtonVisible(bool(w_.SlopeFromPercent));
    l1_ = MakeRealEdit("l1", TSpinSpeedRealEdit::Kind::SpinReal, 0, 50, 2, 0.1, this);
    l2_ = MakeRealEdit("l2", TSpinSpeedRealEdit::Kind::SpinReal, 0.2, 50, 2, 0.1, this,
                       QStringLiteral("Wartość większa od 0,20 m."));
    l1Label_ = MakeFormulaLabel("l_1_ [m] = ", this);
    geo->addWidget(MakeFormulaLabel("@a@ [!0!] =", this), 0, 0);
    geo->addWidget(alfa_, 0, 1);
    geo->addWidget(l1Label_, 1, 0);
    geo->addWidget(l1_, 1, 1);
    geo->addWidget(MakeFormulaLabel("l_2_ [m] = ", this), 2, 0);
    geo->addWidget(l2_, 2, 1);
    right->addLayout(geo);
    position_ = new QComboBox(this);
    position_->setObjectName("pl_typ1");
    // The row number is the code stored in Params.PurlinPosition, so the order must not change.
    // Row 4, the ridge purlin, selects the two-slope snow and wind pages and calculators; row 5,
    // the edge purlin, turns l1_ off and swaps the insulation list.
    for (const char* t :
         {"płatew między murłatą a kalenicą", "płatew pośrednia pomiędzy dwoma płatwiami",
          "płatew między płatwią a wspornikiem", "płatew między wspornikiem a kalenicą",
          "płatew kalenicowa", "płatew skrajna"})
        position_->addItem(QString::fromUtf8(t));
    position_->setItemDelegate(new PictureDelegate(
        [this](Canvas& C, TSize S, int I) {
            PaintPurlinPositionPicture(C, S, I, Colors[csDWypelnienie]);
        },
        position_));
    right->addWidget(position_);

    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName("Notebook1");
    // Dead loads.
    auto* dead = new QWidget(notebook_);
    auto* dg = new QGridLayout(dead);
    gk_ = LoadEdit("gk3", 0, true, dead);
    gGamma_ = FactorEdit("g_gamma_f3", dead);
    gwk_ = LoadEdit("gwk2", 0, true, dead);
    gwGamma_ = FactorEdit("gw_gamma_f2", dead);
    dg->addWidget(MakeFormulaLabel("stałe  g_k_ = ", dead), 0, 0);
    dg->addWidget(gk_, 0, 1);
    dg->addWidget(MakeFormulaLabel("@g@_f_ = ", dead), 0, 3);
    dg->addWidget(gGamma_, 0, 4);
    dg->addWidget(MakeFormulaLabel(" g_kk_ = ", dead), 1, 0);
    dg->addWidget(gwk_, 1, 1);
    dg->addWidget(MakeFormulaLabel("@g@_f_ = ", dead), 1, 3);
    dg->addWidget(gwGamma_, 1, 4);
    range1_ = new QComboBox(dead);
    range1_->setObjectName("ociep_range1");
    // The rows are the codes of Params.PurlinInsulationRange: 0 the lower part of the rafter, 1
    // the upper part, 2 the whole, 3 none.
    for (const char* t :
         {"dolny odcinek krokwi", "górny odcinek krokwi", "cały odcinek krokwi", "brak"})
        range1_->addItem(QString::fromUtf8(t));
    range1_->setItemDelegate(new PictureDelegate(
        [this](Canvas& C, TSize S, int I) {
            PaintInsulationRangePicture(C, S, I, false, Colors[csDWypelnienie]);
        },
        range1_));
    range2_ = new QComboBox(dead);
    range2_->setObjectName("ociep_range2");
    range2_->addItem(QString::fromUtf8("cała krokwiew"));
    range2_->addItem(QStringLiteral("brak"));
    // This list offers just two of the four ranges, so its rows are turned into codes before
    // drawing: row 0 becomes 2, the whole rafter, and row 1 becomes 3, none. RangeChosen makes the
    // same conversion.
    range2_->setItemDelegate(new PictureDelegate(
        [this](Canvas& C, TSize S, int I) {
            PaintInsulationRangePicture(C, S, I == 1 ? 3 : 2, true, Colors[csDWypelnienie]);
        },
        range2_));
    dg->addWidget(new QLabel(QStringLiteral("Zakres ocieplenia:"), dead), 2, 0);
    dg->addWidget(range1_, 2, 1, 1, 4);
    dg->addWidget(range2_, 3, 1, 1, 4);
    notebook_->addWidget(dead);
    // Snow: a slope, or the two slopes of a ridge.
    snowPages_ = new QStackedWidget(notebook_);
    auto* snow = new QWidget(snowPages_);
    auto* sg = new QGridLayout(snow);
    skl1_ = LoadEdit("skl1", 0, true, snow);
    sGamma4_ = FactorList("s_gammaf4", 1.4, 1.5, snow);
    sg->addWidget(MakeFormulaLabel("S_k_ = ", snow), 0, 0);
    sg->addWidget(skl1_, 0, 1);
    sg->addWidget(MakeFormulaLabel("@g@_f_ = ", snow), 0, 3);
    sg->addWidget(sGamma4_, 0, 4);
    snowPages_->addWidget(snow);
    auto* snowR = new QWidget(snowPages_);
    auto* sr = new QGridLayout(snowR);
    // Of the two ridge loads only the left one has a button, because one run of the snow
    // calculator fills both. The wind pages below follow the same pattern.
    skl3_ = LoadEdit("skl3", 0, true, snowR);
    skp3_ = LoadEdit("skp3", 0, false, snowR);
    sGamma3_ = FactorList("s_gammaf3", 1.4, 1.5, snowR);
    sr->addWidget(MakeFormulaLabel("S_kl_ = ", snowR), 0, 0);
    sr->addWidget(skl3_, 0, 1);
    sr->addWidget(MakeFormulaLabel("S_kp_ = ", snowR), 1, 0);
    sr->addWidget(skp3_, 1, 1);
    sr->addWidget(MakeFormulaLabel("@g@_f_ = ", snowR), 0, 3);
    sr->addWidget(sGamma3_, 0, 4);
    snowPages_->addWidget(snowR);
    notebook_->addWidget(snowPages_);
    // Wind.
    windPages_ = new QStackedWidget(notebook_);
    auto* wind = new QWidget(windPages_);
    auto* wg = new QGridLayout(wind);
    pkMax_ = LoadEdit("pkpmax3", -100, true, wind);
    pkMin_ = LoadEdit("pkpmin3", -100, false, wind);
    wGamma1_ = FactorList("w_gammaf1", 1.3, 1.5, wind);
    wg->addWidget(new QLabel(QStringLiteral("parcie (+)"), wind), 0, 0);
    wg->addWidget(pkMax_, 0, 1);
    wg->addWidget(new QLabel(QStringLiteral("ssanie (-)"), wind), 1, 0);
    wg->addWidget(pkMin_, 1, 1);
    wg->addWidget(MakeFormulaLabel("@g@_f_ = ", wind), 0, 3);
    wg->addWidget(wGamma1_, 0, 4);
    windPages_->addWidget(wind);
    auto* windR = new QWidget(windPages_);
    auto* wr = new QGridLayout(windR);
    pklI_ = LoadEdit("pkl_I3", -100, true, windR);
    pklII_ = LoadEdit("pkl_II3", -100, false, windR);
    pkp_ = LoadEdit("pkp3", -100, false, windR);
    wGamma2_ = FactorList("w_gammaf2", 1.3, 1.5, windR);
    wr->addWidget(MakeFormulaLabel("p_kl,I_ = ", windR), 0, 0);
    wr->addWidget(pklI_, 0, 1);
    wr->addWidget(MakeFormulaLabel("p_kl,II_ = ", windR), 1, 0);
    wr->addWidget(pklII_, 1, 1);
    wr->addWidget(MakeFormulaLabel("p_kp_ = ", windR), 2, 0);
    wr->addWidget(pkp_, 2, 1);
    wr->addWidget(MakeFormulaLabel("@g@_f_ = ", windR), 0, 3);
    wr->addWidget(wGamma2_, 0, 4);
    windPages_->addWidget(windR);
    notebook_->addWidget(windPages_);
    right->addWidget(notebook_);
    right->addStretch(1);
    body->addLayout(right);
    lay->addLayout(body);
    const TDialogButtons b = MakeDialogButtons(*this);
    lay->addWidget(b.Row);
    connect(b.Help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("obciazenie_platwi")); });

    for (TSpinSpeedRealEdit* e : {alfa_, l1_, l2_, gk_, gGamma_, gwk_, gwGamma_, skl1_, skl3_,
                                  skp3_, pkMax_, pkMin_, pklI_, pklII_, pkp_}) {
        // The edit is captured by value because the connections outlive the loop. Leaving a field
        // and clicking its arrows lead to the same handler, which compares values first, so a
        // signal without a change has no effect.
        const auto left = [this, e] { Guarded([&] { EditLeft(e); }); };
        connect(e, &TSpinSpeedRealEdit::Exited, this, left);
        connect(e, &TSpinSpeedRealEdit::UpClicked, this, left);
        connect(e, &TSpinSpeedRealEdit::DownClicked, this, left);
    }
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the controls does not run this. The layout is switched before the computation, so the page
    // for the new position is already in place.
    connect(position_, &QComboBox::activated, this, [this](int I) {
        Guarded([&] {
            if (updating_ || I == Params.PurlinPosition) return;
            Params.PurlinPosition = static_cast<std::int16_t>(I);
            UpdateLayout();
            Recompute();
        });
    });
    connect(range1_, &QComboBox::activated, this, [this] { Guarded([&] { RangeChosen(false); }); });
    connect(range2_, &QComboBox::activated, this, [this] { Guarded([&] { RangeChosen(true); }); });
    // Both the combo and its inner edit are watched: eventFilter takes key presses from either of
    // them, but a loss of focus from the combo alone, so that one leaving is checked once.
    for (QComboBox* c : {sGamma4_, sGamma3_, wGamma1_, wGamma2_}) {
        connect(c, &QComboBox::activated, this, [this, c] { Guarded([&] { FactorChosen(c); }); });
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    connect(alfa_, &TSpinSpeedRealEdit::ButtonClicked, this,
            [this] { Guarded([this] { SlopeFromPercent(); }); });
    alfa_->installEventFilter(this);
    // The handler is a member pointer captured by value, since the connection lives longer than
    // this helper. The two snow buttons share one handler and so do the two wind buttons; the
    // handler tells the cases apart by Params.PurlinPosition, not by the button pressed.
    const auto button = [this](TSpinSpeedRealEdit* E, void (TPlObcDlg1::*Handler)()) {
        connect(E, &TSpinSpeedRealEdit::ButtonClicked, this,
                [this, Handler] { Guarded([&] { (this->*Handler)(); }); });
    };
    button(gk_, &TPlObcDlg1::CoveringButton);
    button(gwk_, &TPlObcDlg1::InsulationButton);
    button(skl1_, &TPlObcDlg1::SnowButton);
    button(skl3_, &TPlObcDlg1::SnowButton);
    button(pkMax_, &TPlObcDlg1::WindButton);
    button(pklI_, &TPlObcDlg1::WindButton);
}

// The codes must be in range before FillControls, which uses them as list rows and page numbers: a
// stored position of 9 becomes 5 and one of -1 becomes 0. Recompute comes last, so the box and the
// scheme already have a result when they are first painted.
void TPlObcDlg1::showEvent(QShowEvent* Event)
{
    // Codes read from a file are brought into their lists before use.
    Params.PurlinPosition = static_cast<std::int16_t>(std::clamp<int>(Params.PurlinPosition, 0, 5));
    Params.PurlinInsulationRange = std::clamp<std::int32_t>(Params.PurlinInsulationRange, 0, 3);
    Page = std::clamp(Page, 0, 2);
    Out = TPurlinLoads{}; // each showing starts from the caller's copies
    FillControls();
    Recompute();
    QDialog::showEvent(Event);
}

// Copies the whole data set into the controls with updating_ set, so that no handler writes a
// value back or marks it as entered by hand. The layout is adjusted afterwards, as it depends on
// the position and page and not on the controls.
void TPlObcDlg1::FillControls()
{
    updating_ = true;
    alfa_->SetValue(Params.RoofSlope);
    l1_->SetValue(Params.PurlinSegmentL1);
    l2_->SetValue(Params.PurlinSegmentL2);
    position_->setCurrentIndex(Params.PurlinPosition);
    gk_->SetValue(Params.RoofDeadLoad);
    gGamma_->SetValue(Params.DeadLoadGammaF);
    gwk_->SetValue(Params.InsulationLoad);
    gwGamma_->SetValue(Params.InsulationGammaF);
    range1_->setCurrentIndex(Params.PurlinInsulationRange);
    // The short list has two rows, so code 3 shows its second row and the other codes show the
    // first.
    range2_->setCurrentIndex(Params.PurlinInsulationRange == 3 ? 1 : 0);
    for (QComboBox* c : {sGamma4_, sGamma3_})
        c->setEditText(Qs(FormatFloat("0.00", Params.SnowGammaF)));
    for (QComboBox* c : {wGamma1_, wGamma2_})
        c->setEditText(Qs(FormatFloat("0.00", Buckling.WindGammaF)));
    ShowLoads();
    updating_ = false;
    UpdateLayout();
}

// Refreshes just the fields that a calculator may have changed. The previous state of updating_ is
// restored instead of being cleared, because FillControls calls this with the flag already set and
// the buttons call it with the flag off.
void TPlObcDlg1::ShowLoads()
{
    const bool was = updating_;
    updating_ = true;
    skl1_->SetValue(Params.SnowLoad);
    skl3_->SetValue(Params.SnowLoadCase1);
    skp3_->SetValue(Params.SnowLoadCase2);
    pkMax_->SetValue(Params.WindPressure);
    pkMin_->SetValue(Extra.WindSuction);
    pklI_->SetValue(Params.WindLoadCase1);
    pklII_->SetValue(Params.WindLoadCase2);
    pkp_->SetValue(Params.WindLoadCase3);
    gk_->SetValue(Params.RoofDeadLoad);
    gGamma_->SetValue(Params.DeadLoadGammaF);
    gwk_->SetValue(Params.InsulationLoad);
    gwGamma_->SetValue(Params.InsulationGammaF);
    updating_ = was;
}

// Shows the controls that belong to the current page and position. The pages were added in the
// order dead loads, snow, wind, so Page 0, 1 and 2 index them directly. It changes no data and
// computes nothing; a caller that has changed the position must also call Recompute.
void TPlObcDlg1::UpdateLayout()
{
    const int pos = Params.PurlinPosition;
    notebook_->setCurrentIndex(Page);
    snowPages_->setCurrentIndex(pos == 4 ? 1 : 0);
    windPages_->setCurrentIndex(pos == 4 ? 1 : 0);
    l1_->SetEnabled(pos != 5);
    l1Label_->setEnabled(pos != 5);
    range1_->setVisible(pos != 5);
    range2_->setVisible(pos == 5);
}

// Every change of data has to end here, since computed_ and Out describe the last call only.
// Redraw is false when just a partial factor has changed: the result line depends on it, while the
// scheme is drawn without factors.
void TPlObcDlg1::Recompute(bool Redraw)
{
    // Inputs the engine cannot use (a code or a number out of its range) give no result:
    // nothing of an earlier computation is shown or returned.
    computed_ = ObliczObciazeniaPlatwi(Params, Extra, Page, Out);
    if (!computed_) Out = TPurlinLoads{};
    resultLine_->update();
    if (Redraw) scheme_->update();
}

// Without a result both lines are empty, and the painter then takes its one-line branch and draws
// an empty text.
TPurlinLoadLine TPlObcDlg1::ResultLine() const
{
    return computed_ ? PurlinLoadResultLine(Page, Out) : TPurlinLoadLine{};
}

// The dialog closes with OK only while the last Recompute gave a result, so a caller that sees
// Accepted can use Out. Otherwise it stays open with the data as entered.
void TPlObcDlg1::accept()
{
    if (!computed_) {
        TaskMessageDlg("Błąd w obliczeniach",
                       "Z tych danych nie można obliczyć obciążenia płatwi. Popraw dane.", mkError,
                       mbOK);
        return;
    }
    QDialog::accept();
}

// Takes the value of the field that was left or stepped into the data. The chain below ties each
// edit to its field and to the flag that marks the load as entered by hand; an edit added in Build
// needs its branch here, or its value is dropped.
void TPlObcDlg1::EditLeft(TSpinSpeedRealEdit* E)
{
    if (updating_) return;
    const double v = E->Value();
    // Returns whether the value differed, and raises the flags only then. Passing through a field
    // without changing it therefore leaves a load marked as coming from its calculator.
    const auto store = [&](auto& Field, std::uint8_t* Flag, std::uint8_t* Flag2 = nullptr) {
        if (double(Field) == v) return false;
        Field = v;
        if (Flag) *Flag = 1;
        if (Flag2) *Flag2 = 1;
        return true;
    };
    // The flags are collected in local bytes that store can point to and are written back in any
    // case; one that was not raised gets its old value again. The snow loads share one flag, while
    // wind has separate ones for the load and the suction, and pklII_ and pkp_ raise both.
    std::uint8_t dead = Params.DeadLoadByHand, ins = Params.InsulationByHand,
                 snow = Params.SnowByHand, wind = Params.WindByHand,
                 suction = Extra.WindSuctionByHand;
    bool changed = false, factor = false;
    if (E == alfa_)
        changed = store(Params.RoofSlope, nullptr);
    else if (E == l1_)
        changed = store(Params.PurlinSegmentL1, nullptr);
    else if (E == l2_)
        changed = store(Params.PurlinSegmentL2, nullptr);
    else if (E == gk_)
        changed = store(Params.RoofDeadLoad, &dead);
    else if (E == gGamma_)
        changed = factor = store(Params.DeadLoadGammaF, nullptr);
    else if (E == gwk_)
        changed = store(Params.InsulationLoad, &ins);
    else if (E == gwGamma_)
        changed = factor = store(Params.InsulationGammaF, nullptr);
    else if (E == skl1_)
        changed = store(Params.SnowLoad, &snow);
    else if (E == skl3_)
        changed = store(Params.SnowLoadCase1, &snow);
    else if (E == skp3_)
        changed = store(Params.SnowLoadCase2, &snow);
    else if (E == pkMax_)
        changed = store(Params.WindPressure, &wind);
    else if (E == pkMin_)
        changed = store(Extra.WindSuction, &suction);
    else if (E == pklI_)
        changed = store(Params.WindLoadCase1, &wind);
    else if (E == pklII_)
        changed = store(Params.WindLoadCase2, &wind, &suction);
    else if (E == pkp_)
        changed = store(Params.WindLoadCase3, &wind, &suction);
    Params.DeadLoadByHand = dead;
    Params.InsulationByHand = ins;
    Params.SnowByHand = snow;
    Params.WindByHand = wind;
    Extra.WindSuctionByHand = suction;
    // For a factor edit, changed and factor are set together. Changing g_gamma_f3 from 1.20 to
    // 1.30 makes both true and calls Recompute(false), while a new length or load calls
    // Recompute(true) and redraws the scheme too.
    if (changed) Recompute(!factor);
}

// Second tells which list was used. Its row is turned into the common code, so row 1 of the short
// list gives 3 and row 0 gives 2, while the long list's row is the code itself.
void TPlObcDlg1::RangeChosen(bool Second)
{
    if (updating_) return;
    const int range = Second ? (range2_->currentIndex() == 1 ? 3 : 2) : range1_->currentIndex();
    // Both lists are set even if the code turns out to be unchanged, so that the one hidden at
    // this position agrees when another position brings it into view.
    updating_ = true;
    range1_->setCurrentIndex(range);
    range2_->setCurrentIndex(range == 3 ? 1 : 0);
    updating_ = false;
    if (range == Params.PurlinInsulationRange) return;
    Params.PurlinInsulationRange = range;
    Recompute();
}

// Handles a factor picked from a list. The ridge page and the single-slope page have a list each
// but share one stored factor, so the choice is copied to the twin as well.
void TPlObcDlg1::FactorChosen(QComboBox* List)
{
    if (updating_) return;
    const bool snow = List == sGamma4_ || List == sGamma3_;
    QComboBox* twin = List == sGamma4_   ? sGamma3_
                      : List == sGamma3_ ? sGamma4_
                      : List == wGamma1_ ? wGamma2_
                                         : wGamma1_;
    double v = 0;
    if (!TryStrToFloat(Std(List->currentText()), v)) return;
    updating_ = true;
    // The row goes first, because setting it also rewrites the edit's text; the text set
    // afterwards is what stays.
    twin->setCurrentIndex(List->currentIndex());
    twin->setEditText(List->currentText());
    updating_ = false;
    if (snow)
        Params.SnowGammaF = v;
    else
        Buckling.WindGammaF = v;
    Recompute(false);
}

// Checks a typed factor when its list loses the focus. Empty text counts as 1.00, and values from
// 1 to 2 are accepted with both ends included: 1 and 2 pass, while 2.5 brings the third message. A
// refused text returns false and leaves the stored factor as it was.
bool TPlObcDlg1::FactorLeft(QComboBox* List)
{
    if (updating_) return true;
    const bool snow = List == sGamma4_ || List == sGamma3_;
    std::string text = Std(List->currentText());
    if (text.empty()) {
        text = FormatFloat("0.00", 1);
        List->setEditText(Qs(text));
    }
    double v = 0;
    const char* problem = nullptr;
    if (!TryStrToFloat(text, v))
        problem = "Błąd w zapisie.";
    else if (v < 1)
        problem = "Wartość nie może być mniejsza od 1.";
    else if (v > 2)
        problem = "Wartość nie może być większa od 2.";
    if (problem) {
        TaskMessageDlg("Popraw!", problem, mkError, mbOK);
        // Back into the list once the focus change that left it is over.
        QTimer::singleShot(0, List, [List] { List->setFocus(); });
        return false;
    }
    const double old = snow ? double(Params.SnowGammaF) : double(Buckling.WindGammaF);
    updating_ = true;
    const QString shown = Qs(FormatFloat("0.00", v));
    // The pair holds the list being left as well as its twin, so a typed 1.4 is rewritten with two
    // decimals in both.
    QComboBox* const pair[2] = {snow ? sGamma4_ : wGamma1_, snow ? sGamma3_ : wGamma2_};
    for (QComboBox* c : pair) c->setEditText(shown);
    updating_ = false;
    // Leaving a list without changing its factor costs no computation. When it has changed, only
    // the result line needs repainting.
    if (v != old) {
        if (snow)
            Params.SnowGammaF = v;
        else
            Buckling.WindGammaF = v;
        Recompute(false);
    }
    return true;
}

// Reached from the button of the slope field and from a double click on it. The calculator
// receives the current slope and overwrites it; a cancelled call or a value that is not finite
// leaves the field and the data alone.
void TPlObcDlg1::SlopeFromPercent()
{
    if (!w_.SlopeFromPercent) return;
    double alpha = Params.RoofSlope;
    if (!w_.SlopeFromPercent(alpha) || !std::isfinite(alpha)) return;
    alfa_->SetValue(alpha); // taken as if typed
    EditLeft(alfa_);
}

// Returning true stops the event there. The double click on the slope is used up by the calculator
// and a key goes no further if RefuseFactorKey refuses it, whereas a focus event always passes on,
// so the combo can finish its own handling.
bool TPlObcDlg1::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == alfa_ && Event->type() == QEvent::MouseButtonDblClick) {
        Guarded([this] { SlopeFromPercent(); });
        return true;
    }
    for (QComboBox* c : {sGamma4_, sGamma3_, wGamma1_, wGamma2_}) {
        if (Watched != c && Watched != c->lineEdit()) continue;
        if (Event->type() == QEvent::KeyPress)
            return RefuseFactorKey(*c, *static_cast<QKeyEvent*>(Event));
        // The combo holds the focus for its edit (its focus proxy); a focus that moves into
        // the combo's own list is no leaving.
        if (Event->type() == QEvent::FocusOut && Watched == c) {
            if (QWidget* f = QApplication::focusWidget(); f && (f == c || c->isAncestorOf(f)))
                return false;
            // Opening the drop-down takes the focus away for the popup's sake only. Checking the
            // text at that point could bring up the message while the user is still choosing.
            if (static_cast<QFocusEvent*>(Event)->reason() == Qt::PopupFocusReason) return false;
            Guarded([&] { FactorLeft(c); });
        }
        return false;
    }
    return QDialog::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------
// Load buttons.

void TPlObcDlg1::CoveringButton()
{
    // Gets the covering's weight from the load library when it is in use and from the program's
    // own window otherwise. Either one starts from the present value, and cancelling returns
    // before anything is written. Once accepted, the load no longer counts as entered by hand.
    const TOwnerHandle owner = static_cast<TOwnerHandle>(winId());
    if (w_.LibraryInUse()) {
        // The definition goes in as last stored and comes back changed, as do the value and the
        // factor; the description is only received.
        std::string desc, def = Text(Extra, LoadText::CoveringDef);
        double value = Params.RoofDeadLoad, gammaF = gGamma_->Value();
        if (!w_.Bridge.ShowRoofLoadsDlg(owner, w_.Paths.ProgramDir(), desc, def, value, gammaF))
            return;
        Params.DeadLoadByHand = 0;
        SetText(Extra, LoadText::CoveringDef, def);
        SetText(Extra, LoadText::CoveringDesc, desc);
        std::string name;
        bool user = false;
        // The name and its user mark change together, and only if the returned definition can be
        // read; otherwise the previous ones stay.
        if (ParsePokrycieDef(def, name, 255, user)) {
            Params.CoveringName.Set(name);
            Params.CoveringIsUser = user ? 1 : 0;
        }
        // The load and its factor are taken as a pair: if either is not finite, neither is used.
        if (std::isfinite(value) && std::isfinite(gammaF) &&
            (value != Params.RoofDeadLoad || gammaF != Params.DeadLoadGammaF)) {
            Params.RoofDeadLoad = value;
            Params.DeadLoadGammaF = gammaF;
            // The battens' share is taken off the total and the rest is kept from going below
            // zero: 0.35 gives 0.30, and 0.03 gives 0.
            Params.BattenDeadLoad = std::max(value - kBattens, 0.0);
        }
    } else {
        TNormaObciazen& win = w_.Covering;
        win.Value = Params.RoofDeadLoad;
        win.Name = Params.CoveringName.Get();
        if (win.exec() != QDialog::Accepted) return;
        Params.CoveringName.Set(win.Name);
        Params.CoveringIsUser = win.UserFlag ? 1 : 0;
        Params.DeadLoadByHand = 0;
        // The own window returns no definition, so one is built from its name and value and put in
        // the slot that the library branch reads as its starting point. The next call of the
        // library then opens with this covering.
        TObcDef def{};
        MakePokrycieDef(win.Name, win.UserFlag, def, win.Value, Params.DeadLoadGammaF);
        Extra.LoadTexts[LoadText::CoveringDef] = def;
        if (win.Value != Params.RoofDeadLoad) {
            Params.RoofDeadLoad = win.Value;
            Params.BattenDeadLoad = std::max(win.Value - kBattens, 0.0);
        }
    }
    // The fields are refreshed with the handlers held off, so the new values are not taken as
    // typed and do not raise the by-hand flags.
    ShowLoads();
    Recompute();
}

// Follows the same course as CoveringButton with the insulation's own texts, value and factor.
// There is no user mark here and no batten share to derive.
void TPlObcDlg1::InsulationButton()
{
    const TOwnerHandle owner = static_cast<TOwnerHandle>(winId());
    if (w_.LibraryInUse()) {
        std::string desc, def = Text(Extra, LoadText::InsulationDef);
        double value = Params.InsulationLoad, gammaF = gwGamma_->Value();
        if (!w_.Bridge.ShowRoofOcieplenieLoadsDlg(owner, w_.Paths.ProgramDir(), desc, def, value,
                                                  gammaF))
            return;
        Params.InsulationByHand = 0;
        SetText(Extra, LoadText::InsulationDef, def);
        SetText(Extra, LoadText::InsulationDesc, desc);
        std::string name;
        if (ParseOciepleniaName(def, name, 255)) Params.InsulationName.Set(name);
        if (std::isfinite(value) && std::isfinite(gammaF) &&
            (value != Params.InsulationLoad || gammaF != Params.InsulationGammaF)) {
            Params.InsulationLoad = value;
            Params.InsulationGammaF = gammaF;
        }
    } else {
        TObciazenieOciepDlg& win = w_.Insulation;
        win.Value = Params.InsulationLoad;
        win.Name = Params.InsulationName.Get();
        if (win.exec() != QDialog::Accepted) return;
        Params.InsulationName.Set(win.Name);
        Params.InsulationByHand = 0;
        TObcDef def{};
        MakeOciepleniaDef(win.Name, def, win.Value, Params.InsulationGammaF);
        Extra.LoadTexts[LoadText::InsulationDef] = def;
        if (win.Value != Params.InsulationLoad) Params.InsulationLoad = win.Value;
    }
    ShowLoads();
    Recompute();
}

// Brings the site data behind a snow definition into Params so that the own snow window can start
// from them. The definition is parsed into local variables and stored only on success; a text of
// no known kind changes nothing.
void TPlObcDlg1::ReadSnowCase(const std::string& Def)
{
    double h = Params.Altitude;
    if (IsSniegDef(Def)) {
        const bool az1 = IsSniegAz1Def(Def);
        std::uint8_t zone = 0;
        bool flag = false;
        const bool ok =
            az1 ? ParseSniegAz1Def(Def, zone, h, flag) : ParseSniegDef(Def, zone, h, flag);
        if (!ok) return;
        Params.SnowStandard = az1 ? 1 : 0;
        // Each standard keeps its own zone and flag, so reading a definition of one leaves the
        // other's set untouched. The EN form below yields the altitude alone.
        TSnowParams& c = az1 ? Params.SnowAz1 : Params.SnowPN80;
        c.Zone = zone;
        c.Flag = flag ? 1 : 0;
        Params.Altitude = h;
    } else if (ParseSniegEN(Def, h)) {
        Params.Altitude = h;
    }
}

// Runs the program's own snow window and returns false if it was cancelled or could not compute.
// Both loads are calculated and checked before anything is taken from the window, so a failure
// leaves Params and Extra as they were.
bool TPlObcDlg1::SnowFromOwnWindow(bool Ridge)
{
    TNormaSniegowa& win = w_.Snow;
    SetSnowWindow(win, Params, Params.RoofSlope);
    if (win.exec() != QDialog::Accepted) return false;
    const TLoadResult skl = win.ObliczSkl(), skp = win.ObliczSkp();
    if (ReportLoadError(skl) || ReportLoadError(skp)) return false;
    TakeSnowWindow(win, Params);
    Params.SnowByHand = 0;
    Extra.LoadTexts[LoadText::SnowDef] = SnowWindowDef(win, Params.RoofSlope);
    // The altitude also goes into the shared text, which is passed to the library by the snow
    // calls and the wind calls alike.
    SetObcH(Extra.LoadTexts[LoadText::SnowWindShared1], win.Altitude);
    if (Ridge) SetText(Extra, LoadText::SnowDesc, "");
    Params.SnowLoadCase1 = skl.Value;
    Params.SnowLoadCase2 = skp.Value;
    // One run serves every position: the ridge keeps both slopes, the others get the larger load.
    // With 0.72 on the left and 0.96 on the right, SnowLoad becomes 0.96.
    Params.SnowLoad = std::max(skl.Value, skp.Value);
    return true;
}

// Chooses between the own window, the library's one-slope dialog and its two-slope dialog. Params
// and Extra are written only after the dialog was accepted, and all three ways end in the common
// refresh and computation.
void TPlObcDlg1::SnowButton()
{
    const bool ridge = Params.PurlinPosition == 4;
    if (!w_.LibraryInUse()) {
        if (!SnowFromOwnWindow(ridge)) return;
    } else if (!ridge) {
        // The call uses the six texts by place: 0 and 1 for descriptions, 2 and 3 for definitions,
        // 4 and 5 for the texts shared by snow and wind. Snow on one slope needs one description
        // and one definition, so places 1 and 3 stay empty.
        std::string t[6] = {"",
                            "",
                            Text(Extra, LoadText::SnowDef),
                            "",
                            Text(Extra, LoadText::SnowWindShared1),
                            Text(Extra, LoadText::SnowWindShared2)};
        double v[3] = {Params.SnowLoad, 0, Params.SnowGammaF};
        // The call requires a flag, but only the wind branch has a use for it, so here it goes
        // into a local that is dropped.
        std::uint8_t scratch = 0;
        if (!w_.Bridge.ShowSnowWindRoofLoadsDlg(static_cast<TOwnerHandle>(winId()),
                                                w_.Paths.ProgramDir(), 0, Params.RoofSlope, scratch,
                                                t, v))
            return;
        Params.SnowByHand = 0;
        SetText(Extra, LoadText::SnowDesc, t[0]);
        SetText(Extra, LoadText::SnowDef, t[2]);
        SetText(Extra, LoadText::SnowWindShared1, t[4]);
        SetText(Extra, LoadText::SnowWindShared2, t[5]);
        ReadSnowCase(t[2]);
        if (std::isfinite(v[0]) && v[0] != Params.SnowLoad) Params.SnowLoad = v[0];
    } else {
        // With two slopes, places 2 and 3 hold a definition for each slope, and the loads travel
        // in v[0] and v[2]. The indexes differ from those of the one-slope call and must not be
        // mixed up.
        std::string t[6] = {"",
                            "",
                            Text(Extra, LoadText::RidgeSnow1Def),
                            Text(Extra, LoadText::RidgeSnow2Def),
                            Text(Extra, LoadText::SnowWindShared1),
                            Text(Extra, LoadText::SnowWindShared2)};
        double v[4] = {Params.SnowLoadCase1, 0, Params.SnowLoadCase2, 0};
        if (!w_.Bridge.ShowSnowWindTwoSlopeRoofLoadsDlg(static_cast<TOwnerHandle>(winId()),
                                                        w_.Paths.ProgramDir(), 0, Params.RoofSlope,
                                                        t, v))
            return;
        Params.SnowByHand = 0;
        SetText(Extra, LoadText::SnowDesc, t[0]);
        SetText(Extra, LoadText::RidgeSnow1Def, t[2]);
        SetText(Extra, LoadText::RidgeSnow2Def, t[3]);
        SetText(Extra, LoadText::SnowWindShared1, t[4]);
        SetText(Extra, LoadText::SnowWindShared2, t[5]);
        // The case is read from the first slope's definition that the call returned.
        ReadSnowCase(t[2]);
        // Each load is checked by itself, so one that is not finite keeps its old value while the
        // other is still taken.
        if (std::isfinite(v[0])) Params.SnowLoadCase1 = v[0];
        if (std::isfinite(v[2])) Params.SnowLoadCase2 = v[2];
    }
    ShowLoads();
    Recompute();
}

// The wind counterpart of SnowFromOwnWindow: the three ridge cases are computed and checked first,
// and the data is written only if all of them succeeded.
bool TPlObcDlg1::WindFromOwnWindow()
{
    TNormaWiatrowa& win = w_.Wind;
    SetWindWindow(win, Params, Buckling, Params.RoofSlope);
    if (win.exec() != QDialog::Accepted) return false;
    const TLoadResult a = win.ObliczPklI(), b = win.ObliczPklII(), c = win.ObliczPkp();
    if (ReportLoadError(a) || ReportLoadError(b) || ReportLoadError(c)) return false;
    TakeWindWindow(win, Params, Buckling);
    const TObcDef def = WindWindowDef(win, Params.RoofSlope);
    // One window run yields both the pressure and the suction, so both get the same definition.
    Extra.LoadTexts[LoadText::WindPressureDef] = def;
    Extra.LoadTexts[LoadText::WindSuctionDef] = def;
    SetObcH(Extra.LoadTexts[LoadText::SnowWindShared1], win.Altitude);
    Params.WindLoadCase1 = a.Value;
    Params.WindLoadCase2 = b.Value;
    Params.WindLoadCase3 = c.Value;
    // The other positions use the extremes of the three cases. Cases of 0.30, -0.45 and -0.20 give
    // a pressure of 0.30 and a suction of -0.45.
    Params.WindPressure = std::max({a.Value, b.Value, c.Value});
    Extra.WindSuction = std::min({a.Value, b.Value, c.Value});
    Params.WindByHand = 0;
    Extra.WindSuctionByHand = 0;
    return true;
}

// Has the same three ways as SnowButton, with 1 instead of 0 passed to the library to ask for
// wind. The ridge works with three load cases, the other positions with one pressure and one
// suction.
void TPlObcDlg1::WindButton()
{
    const bool ridge = Params.PurlinPosition == 4;
    const TOwnerHandle owner = static_cast<TOwnerHandle>(winId());
    if (!w_.LibraryInUse()) {
        if (!WindFromOwnWindow()) return;
    } else if (!ridge) {
        std::string t[6] = {"",
                            "",
                            Text(Extra, LoadText::WindPressureDef),
                            "",
                            Text(Extra, LoadText::SnowWindShared1),
                            Text(Extra, LoadText::SnowWindShared2)};
        double v[3] = {Params.WindPressure, Extra.WindSuction, Buckling.WindGammaF};
        // A copy is passed so that a cancelled dialog leaves the stored flag unchanged.
        std::uint8_t flag = Extra.WindDefinitionFlag;
        if (!w_.Bridge.ShowSnowWindRoofLoadsDlg(owner, w_.Paths.ProgramDir(), 1, Params.RoofSlope,
                                                flag, t, v))
            return;
        Extra.WindDefinitionFlag = flag;
        SetText(Extra, LoadText::SnowWindShared1, t[4]);
        SetText(Extra, LoadText::SnowWindShared2, t[5]);
        Params.WindByHand = 0;
        SetText(Extra, LoadText::WindPressureDef, t[2]);
        SetText(Extra, LoadText::WindPressureDesc, t[0]);
        ReadWindCase(Params, Buckling, t[2]);
        if (std::isfinite(v[0])) Params.WindPressure = v[0];
        // With a zero flag only the pressure was returned; the suction, its texts and its by-hand
        // mark then stay as they were.
        if (flag != 0) {
            // Both values returned: the suction with its own texts.
            SetText(Extra, LoadText::WindSuctionDef, t[3]);
            SetText(Extra, LoadText::WindSuctionDesc, t[1]);
            Extra.WindSuctionByHand = 0;
            if (std::isfinite(v[1])) Extra.WindSuction = v[1];
        }
    } else {
        // Here places 1 to 3 hold the definitions of the two windward cases and the leeward one,
        // in the order of v[0] to v[2]. Place 0 receives the description.
        std::string t[6] = {"",
                            Text(Extra, LoadText::RidgeWindward1Def),
                            Text(Extra, LoadText::RidgeWindward2Def),
                            Text(Extra, LoadText::RidgeLeewardDef),
                            Text(Extra, LoadText::SnowWindShared1),
                            Text(Extra, LoadText::SnowWindShared2)};
        double v[4] = {Params.WindLoadCase1, Params.WindLoadCase2, Params.WindLoadCase3, 0};
        if (!w_.Bridge.ShowSnowWindTwoSlopeRoofLoadsDlg(owner, w_.Paths.ProgramDir(), 1,
                                                        Params.RoofSlope, t, v))
            return;
        Params.WindByHand = 0;
        SetText(Extra, LoadText::WindSuctionDesc, t[0]);
        SetText(Extra, LoadText::RidgeWindward1Def, t[1]);
        SetText(Extra, LoadText::RidgeWindward2Def, t[2]);
        SetText(Extra, LoadText::RidgeLeewardDef, t[3]);
        SetText(Extra, LoadText::SnowWindShared1, t[4]);
        SetText(Extra, LoadText::SnowWindShared2, t[5]);
        ReadWindCase(Params, Buckling, t[1]);
        // Suppose the pressure is 0.25, the suction -0.20 and the new values 0.40, -0.35 and
        // -0.10. The first raises the pressure to 0.40, the second lowers the suction to -0.35 and
        // the third changes nothing. Values inside the present range never narrow it.
        const double values[3] = {v[0], v[1], v[2]};
        // The pressure and suction of the other positions widen to the new slope values.
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(values[i])) continue;
            // Limiting the value to zero keeps a positive load from being stored as suction; the
            // test for the pressure mirrors this.
            if (std::min(values[i], 0.0) < Extra.WindSuction) {
                Extra.WindSuction = std::min(values[i], 0.0);
                // The definition follows the value it belongs to. This needs the three ridge
                // indexes to be consecutive in the order windward 1, windward 2, leeward, and the
                // returned texts to be stored before the loop, as is done above.
                Extra.LoadTexts[LoadText::WindSuctionDef] =
                    Extra.LoadTexts[LoadText::RidgeWindward1Def + i];
            }
            if (std::max(values[i], 0.0) > Params.WindPressure) {
                Params.WindPressure = std::max(values[i], 0.0);
                Extra.LoadTexts[LoadText::WindPressureDef] =
                    Extra.LoadTexts[LoadText::RidgeWindward1Def + i];
            }
        }
        if (std::isfinite(v[0])) Params.WindLoadCase1 = v[0];
        if (std::isfinite(v[1])) Params.WindLoadCase2 = v[1];
        if (std::isfinite(v[2])) Params.WindLoadCase3 = v[2];
    }
    ShowLoads();
    Recompute();
}

// The children are dealt with here, while the dialog's members still exist. Qt's base class
// deletes child widgets only after the members are gone, and by then a handler that captured the
// dialog must not run.
TPlObcDlg1::~TPlObcDlg1() { DetachChildren(*this); }
