/*
 * Shows a continuous-beam calculation and reads values off it. Start1Click runs the engine into
 * envelope_; Draw and the read-outs then use that envelope and the engine's numbered slots. The
 * radio buttons steer both sides: the same choice of quantity decides what is drawn and what the
 * mouse position reports. Painting runs from the picture's paintEvent through the Painting signal
 * to Draw, and mouse moves run through MouseMovedTo to MouseMove, which sets the line and asks for
 * a repaint. The caller has to fill in the beam data before the window is shown and Start is
 * pressed.
 */
#include "ui/analysis/StaticCalculationDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "analysis/statics/ContinuousBeam.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/BeamDiagrams.h"

#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

namespace {

// Two decimals for the figures in the list, the panels and the label, so the same value reads
// alike in each of them.
QString Num(double V) { return ToQt(FormatFloat("0.00", V)); }

} // namespace

// Without mouse tracking Qt reports moves only while a button is held down, and the read-out would
// not follow a plain hover.
StaticsPicture::StaticsPicture(QWidget* Parent) : QWidget(Parent) { setMouseTracking(true); }

void StaticsPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The painter lives on this stack frame, so the receiver must be connected directly and finish
    // before emit returns. The line comes afterwards to lie on top of the drawing.
    emit Painting(p);
    // Column 0 is a valid position, so only a negative value means no line.
    if (LineX >= 0) {
        p.setPen(QColor(0, 255, 0));
        p.drawLine(LineX, 0, LineX, height());
    }
}

void StaticsPicture::mouseMoveEvent(QMouseEvent* Event)
{
    emit MouseMovedTo(int(Event->position().x()));
}

// The signals are connected last, so the initial setChecked and SetValue calls below run no
// handler.
TStaticCalculationDlg::TStaticCalculationDlg(StaticsEngine& Engine, QWidget* Parent)
    : QDialog(Parent), engine_(Engine), envelope_(std::make_unique<TEnvelope>())
{
    setObjectName(QStringLiteral("StaticCalculationDlg"));
    setWindowTitle(QStringLiteral("Obliczenia - statyka"));
    resize(660, 485);
    // The window can be painted and hovered over before the first Start, so the envelope must
    // already hold a defined state.
    ClearEnvelope(*envelope_);

    auto* top = new QVBoxLayout(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    top->addWidget(ProgressBar1);
    PB3a = new StaticsPicture(this);
    PB3a->setObjectName(QStringLiteral("PB3a"));
    PB3a->setMinimumHeight(200);
    top->addWidget(PB3a, 1);

    auto* bottom = new QHBoxLayout;
    top->addLayout(bottom);
    k1 = new QListWidget(this);
    k1->setObjectName(QStringLiteral("k1"));
    k1->setMaximumHeight(130);
    bottom->addWidget(k1, 2);

    auto* controls = new QGridLayout;
    bottom->addLayout(controls, 3);
    auto* start = new QPushButton(QStringLiteral("Start"), this);
    start->setObjectName(QStringLiteral("Start1"));
    controls->addWidget(start, 0, 0);
    Rysuj1 = new QToolButton(this);
    Rysuj1->setObjectName(QStringLiteral("Rysuj1"));
    Rysuj1->setText(QStringLiteral("Rysuj"));
    Rysuj1->setCheckable(true);
    // Down from the start, so the first Start's result can be seen at once.
    Rysuj1->setChecked(true);
    controls->addWidget(Rysuj1, 0, 1);

    auto* diagrams = new QButtonGroup(this);
    // Takes the member pointer by reference and fills it in. All radio buttons share one parent,
    // and Qt would make them exclude each other; the two groups keep the choice of quantity apart
    // from the choice of view.
    auto radio = [&](QRadioButton*& Button, const char* Name, const char* Caption,
                     QButtonGroup* Group, int Row, int Col) {
        Button = new QRadioButton(QString::fromUtf8(Caption), this);
        Button->setObjectName(QLatin1String(Name));
        Group->addButton(Button);
        controls->addWidget(Button, Row, Col);
    };
    radio(SBMo1, "SBMo1", "Mo", diagrams, 1, 0);
    radio(SBST1, "SBST1", "T", diagrams, 1, 1);
    radio(SBUG1, "SBUG1", "U", diagrams, 1, 2);
    radio(SBMk1, "SBMk1", "Mk", diagrams, 1, 3);
    radio(SBMkd1, "SBMkd1", "Mkd", diagrams, 1, 4);
    SBMk1->setChecked(true);
    // A check box outside the group, so R can be combined with whichever quantity is selected.
    SBRP1 = new QCheckBox(QStringLiteral("R"), this);
    SBRP1->setObjectName(QStringLiteral("SBRP1"));
    controls->addWidget(SBRP1, 1, 5);
    auto* views = new QButtonGroup(this);
    radio(Obwiednia1, "Obwiednia1", "Obwiednia", views, 2, 0);
    radio(Schematy1, "Schematy1", "Schematy", views, 2, 1);
    Schematy1->setChecked(true);
    schm1 = new TIntegerSpinEdit(this);
    schm1->setObjectName(QStringLiteral("schm1"));
    // NSpans is still at its default here; showEvent widens the range once the caller has written
    // the real number.
    schm1->SetRange(1, 1);
    schm1->SetPrecision(0);
    schm1->SetValue(1);
    controls->addWidget(schm1, 2, 2);
    auto* list = new QPushButton(QStringLiteral("X"), this);
    list->setObjectName(QStringLiteral("Button1"));
    controls->addWidget(list, 2, 3);
    show1 = new QCheckBox(QStringLiteral("pokaż na wykresie"), this);
    show1->setObjectName(QStringLiteral("show1"));
    controls->addWidget(show1, 3, 0, 1, 2);
    x1 = new TSpinRealEdit(this);
    x1->setObjectName(QStringLiteral("x1"));
    x1->SetRange(0, 10000);
    x1->SetIncrement(0.01);
    x1->SetPrecision(2);
    // Room for the longest position, five digits and two decimals, beside its spin buttons.
    x1->setMinimumWidth(x1->fontMetrics().horizontalAdvance(QStringLiteral("10000,00")) +
                        x1->fontMetrics().height() * 3);
    controls->addWidget(x1, 3, 2);
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    controls->addWidget(Label1, 3, 3, 1, 3);

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    buttons->addStretch(1);
    const char* names[3][2] = {{"BitBtn7", "OK"}, {"BitBtn8", "Anuluj"}, {"BitBtn9", "Pomoc"}};
    QPushButton* b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = new QPushButton(QString::fromUtf8(names[i][1]), this);
        b[i]->setObjectName(QLatin1String(names[i][0]));
        b[i]->setAutoDefault(true); // Return presses a focused button, never one unfocused
        buttons->addWidget(b[i]);
    }
    Status1 = new QStatusBar(this);
    Status1->setObjectName(QStringLiteral("Status1"));
    Status1->setSizeGripEnabled(false);
    for (int i = 0; i < 7; ++i) {
        panels_[i] = new QLabel(Status1);
        panels_[i]->setObjectName(QStringLiteral("Status1Panel%1").arg(i));
        panels_[i]->setFixedWidth(100);
        Status1->addWidget(panels_[i]);
    }
    top->addWidget(Status1);

    connect(start, &QPushButton::clicked, this, Guarded([this] { Start1Click(); }));
    connect(list, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    // Only schedules a repaint; Draw reads the state of the controls itself, so no value has to be
    // passed along.
    auto repaint = Guarded([this] { PB3a->update(); });
    connect(Rysuj1, &QToolButton::toggled, this, repaint);
    // The casts give the list one element type. clicked is used because toggled would fire twice
    // for each change of radio button, once for the one going off and once for the one going on.
    for (QAbstractButton* r :
         {static_cast<QAbstractButton*>(SBMo1), static_cast<QAbstractButton*>(SBST1),
          static_cast<QAbstractButton*>(SBUG1), static_cast<QAbstractButton*>(SBMk1),
          static_cast<QAbstractButton*>(SBMkd1), static_cast<QAbstractButton*>(SBRP1),
          static_cast<QAbstractButton*>(Obwiednia1), static_cast<QAbstractButton*>(Schematy1)})
        connect(r, &QAbstractButton::clicked, this, repaint);
    // A new scheme number needs just a repaint, while a new position has to be read off the
    // envelope by x1Exit.
    for (auto signal : {&TSpinSpeedRealEdit::Exited, &TSpinSpeedRealEdit::UpClicked,
                        &TSpinSpeedRealEdit::DownClicked}) {
        connect(schm1, signal, this, repaint);
        connect(x1, signal, this, Guarded([this] { x1Exit(); }));
    }
    connect(b[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(b[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(PB3a, &StaticsPicture::Painting, this, Guarded([this](QPainter& p) { Paint(p); }));
    connect(PB3a, &StaticsPicture::MouseMovedTo, this, Guarded([this](int x) { MouseMove(x); }));
}

TStaticCalculationDlg::~TStaticCalculationDlg() = default;

// Adapts the scheme number to the beam at each showing, as the caller may have changed NSpans
// since the last one. There is one scheme more than there are spans: 3 spans allow 1 to 4.
void TStaticCalculationDlg::showEvent(QShowEvent* Event)
{
    schm1->SetMaxValue(NSpans + 1);
    // A number left from a longer beam is pulled back: scheme 6 of 5 spans becomes 3 when the beam
    // now has 2.
    if (schm1->Value() > NSpans + 1) schm1->SetValue(NSpans + 1);
    QDialog::showEvent(Event);
}

void TStaticCalculationDlg::Start1Click()
{
    ProgressBar1->setValue(0);
    // Needed only as an output argument; drawing and listing read the schemes from the engine's
    // slots instead.
    TSchemeResult first;
    engine_.ObliczStatyke(NSpans, first, LSpan, Gk, GkGammaF, Qk, QkGammaF, StiffnessEJ, KdefG,
                          KdefQ, *envelope_);
    k1->clear();
    for (const std::string& line : engine_.Lines().Lines()) k1->addItem(ToQt(line));
    ProgressBar1->setValue(100);
}

// Replaces the engine's trace in the list with the characteristic points of each scheme, giving
// the position and the moment just left of it.
void TStaticCalculationDlg::Button1Click()
{
    k1->clear();
    // Slots are numbered from 1, and a beam with many spans may have more schemes than there are
    // slots, so the loop stops at the last slot.
    const int last = std::min(NSpans + 1, int(StaticsEngine::kSlotCount));
    for (int s = 1; s <= last; ++s) {
        k1->addItem(QStringLiteral("Wyniki schematu nr %1 .......").arg(s));
        const TCharPointList& pts = engine_.Slot(s).DesignPoints;
        // Points are also numbered from 1. The clamp keeps a count outside the array's range from
        // reading past it; a count of 0 leaves just the heading.
        for (int i = 1; i <= std::clamp<int>(pts.Count, 0, kMaxCharPoints); ++i)
            k1->addItem(QStringLiteral("x = ") + Num(pts.Points[i].X) + QStringLiteral(";   M = ") +
                        Num(pts.Points[i].MLeft));
    }
}

// Reads the controls but changes nothing in the window, so it can draw on a canvas other than the
// paint box's.
void TStaticCalculationDlg::Draw(Canvas& C, TSize Size) const
{
    C.Brush().SetColor(clBtnFace);
    C.FillRect({0, 0, Size.Cx, Size.Cy});
    C.Pen().Color = clBtnText;
    C.Font().Color = clBtnText;
    C.Brush().SetStyle(TBrushStyle::bsClear);
    // The background is filled before this test, so switching the drawing off leaves an empty area
    // and not the old picture.
    if (!Rysuj1->isChecked()) return;
    TDiagramRefs refs;
    const bool mo = SBMo1->isChecked(), mk = SBMk1->isChecked(), mkd = SBMkd1->isChecked();
    const bool v = SBST1->isChecked(), u = SBUG1->isChecked(), r = SBRP1->isChecked();
    if (Schematy1->isChecked()) {
        // The spin edit goes up to NSpans + 1, which can exceed the number of slots; the last slot
        // is then shown.
        const int s = std::clamp(int(schm1->Value()), 1, int(StaticsEngine::kSlotCount));
        RysujSchemat(C, Size, {mo, mk, mkd, v, u, r}, engine_.Slot(s), 0, {}, refs, Colors);
    } else {
        // The loads and spans passed with the envelope are taken from slot 1.
        const TSchemeResult& first = engine_.Slot(1);
        RysujObwiednie(C, Size, {mo, mk, mkd, v, u, r}, first.DesignLoads, *envelope_, first.Spans,
                       {}, refs, Colors);
    }
}

void TStaticCalculationDlg::Paint(QPainter& Painter)
{
    QPainterCanvas canvas(Painter);
    Draw(canvas, {PB3a->width(), PB3a->height()});
}

QString TStaticCalculationDlg::Panel(int Index) const
{
    return Index >= 0 && Index < 7 ? panels_[Index]->text() : QString();
}

// Index must be 0 to 6; unlike Panel, this does not check it.
void TStaticCalculationDlg::SetPanel(int Index, const QString& Text)
{
    panels_[Index]->setText(Text);
}

// Shear can jump at a point, so both sides are given when they differ. The comparison is made on
// the rounded texts: 12.341 and 12.344 look equal and give one value, while 12.30 on the left and
// -8.10 on the right give an L and a P part.
QString TStaticCalculationDlg::ShearText(const char* Max, const TXValue& Pair) const
{
    // Pair: X the value just right, Value just left.
    const QString name = QLatin1String(Max);
    if (FormatFloat("0.00", Pair.Value) != FormatFloat("0.00", Pair.X))
        return name + QStringLiteral(",L = ") + Num(Pair.Value) + QStringLiteral(";  ") + name +
               QStringLiteral(",P = ") + Num(Pair.X);
    return name + QStringLiteral(" = ") + Num(Pair.Value);
}

// Turns a pixel column into a position on the beam and shows the values there, but only while
// show1 is checked. The line follows the mouse even beside the beam.
void TStaticCalculationDlg::MouseMove(int X)
{
    if (!show1->isChecked()) return;
    PB3a->LineX = X;
    PB3a->update();
    MetricsCanvas metrics;
    // The beam is taken to start and end 40 units inside the picture, with U scaling the units;
    // these margins have to agree with those of the drawing or the read-out shifts against it.
    const int m40 = U(metrics, 40), m80 = U(metrics, 80);
    // The last test protects the division below: with margins of 40 and a width of 80, X = 40
    // passes the first two tests and would divide by zero.
    if (X < m40 || X > PB3a->width() - m40 || PB3a->width() - m80 <= 0) {
        SetPanel(0, QStringLiteral("poza belką"));
        // Emptied so that values from the last position on the beam do not stand beside the
        // message.
        SetPanel(1, {});
        SetPanel(2, {});
        return;
    }
    const double total = NSpans * LSpan;
    // With margins of 40, a width of 680 and a total of 12, column 340 gives 300 * 12 / 600 = 6.
    const double x = (X - m40) * total / (PB3a->width() - m80);
    x1->SetValue(x);
    SetPanel(0, QStringLiteral("x = ") + Num(x) + QStringLiteral(" z ") + Num(total));
    const TEnvelope& e = *envelope_;
    TXValue a, b;
    // The moments and the shear come from the envelope even while a single scheme is drawn; only
    // the deflection follows the chosen view.
    if (SBMo1->isChecked()) {
        GetMmax(e, a, x);
        GetMmin(e, b, x);
        SetPanel(1, QStringLiteral("Mmax = ") + Num(a.Value));
        SetPanel(2, QStringLiteral("Mmin = ") + Num(b.Value));
    } else if (SBMk1->isChecked()) {
        GetMkmax(e, a, x);
        GetMkmin(e, b, x);
        SetPanel(1, QStringLiteral("Mk,max = ") + Num(a.Value));
        SetPanel(2, QStringLiteral("Mk,min = ") + Num(b.Value));
    } else if (SBMkd1->isChecked()) {
        GetMkdmax(e, a, x);
        GetMkdmin(e, b, x);
        SetPanel(1, QStringLiteral("Mkd,max = ") + Num(a.Value));
        SetPanel(2, QStringLiteral("Mkd,min = ") + Num(b.Value));
    } else if (SBST1->isChecked()) {
        GetVmax(e, a, x);
        GetVmin(e, b, x);
        SetPanel(1, ShearText("Vmax", a));
        SetPanel(2, ShearText("Vmin", b));
    } else if (SBUG1->isChecked()) {
        // One scheme has a single deflection at x, so the second panel is emptied; the envelope
        // has a largest and a smallest one.
        if (Schematy1->isChecked()) {
            const int s = std::clamp(int(schm1->Value()), 1, int(StaticsEngine::kSlotCount));
            SetPanel(1, QStringLiteral("f = ") + Num(GetfSchemat(engine_.Slot(s), x)));
            SetPanel(2, {});
        } else {
            SetPanel(1, QStringLiteral("f = ") + Num(Getfmax(e, x)));
            SetPanel(2, QStringLiteral("f = ") + Num(Getfmin(e, x)));
        }
    }
}

// Reads the envelope at the typed position, without needing show1 and without moving the line. For
// Mo it fills the panels as MouseMove does; for T the maximum goes to Label1.
void TStaticCalculationDlg::x1Exit()
{
    const double x = x1->Value();
    TXValue a, b;
    if (SBMo1->isChecked()) {
        GetMmax(*envelope_, a, x);
        GetMmin(*envelope_, b, x);
        SetPanel(0, QStringLiteral("x = ") + Num(x) + QStringLiteral(" z ") + Num(NSpans * LSpan));
        SetPanel(1, QStringLiteral("Mmax = ") + Num(a.Value));
        SetPanel(2, QStringLiteral("Mmin = ") + Num(b.Value));
    } else if (SBST1->isChecked()) {
        GetVmax(*envelope_, a, x);
        Label1->setText(ShearText("Vmax", a));
    }
}
