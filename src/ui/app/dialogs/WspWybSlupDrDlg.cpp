/*
 * Finds a buckling length factor from the way a member is held, either by one of five end schemes
 * or by its role in a truss. FormShow loads Scheme into the controls; after a change
 * UpdateBucklingControls enables what applies and ComputeBucklingFactor sets Mu and repaints the
 * line that shows it. Scheme is written back only in OKBtnClick, whereas Mu follows the controls
 * all the time. The caller must therefore look at OK or the dialog's result before using Mu.
 * ColumnHeight has to be set before showing, as it limits the bracing spacing and divides it.
 */
#include "ui/app/dialogs/WspWybSlupDrDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "ui/project/HelpTopics.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"

#include "ui/controls/RealEdit.h"
#include "ui/platform/SlotGuard.h"

namespace {

// The line with the coefficient, painted as %-markup in navy.
class TMuPanel : public QWidget {
public:
    // Holds a reference to the number, not a copy, so the number must live as long as the panel is
    // painted. The panel does not notice a change by itself: whoever changes the number has to
    // call update.
    TMuPanel(const double& Mu, QWidget* Parent) : QWidget(Parent), mu_(Mu) { setMinimumHeight(22); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPainterCanvas c(p);
        c.Brush().SetColor(clBtnFace);
        c.FillRect({0, 0, width(), height()});
        // A clear brush keeps the text from painting a background of its own over the panel.
        c.Brush().SetStyle(TBrushStyle::bsClear);
        c.Font().Color = 0x800000; // navy
        TRect r;
        DrawFormattedText(
            c, 2, 2,
            "Współczynnik długości wyboczeniowej  %Sm%N = %B" + FormatFloat("0.00", mu_) + "%N", r);
    }

private:
    const double& mu_;
};

// The picture of an end scheme: the member upright, its supports drawn at both ends
// (clamp: hatched block; pin: triangle; sliding clamp: block on rollers; free: nothing),
// timber in the fill colour.
QPixmap SchemePicture(int Index)
{
    QPixmap pm(50, 80);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor timber = ToQColor(DefaultDrawColor(csDWypelnienie));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(timber);
    p.drawRect(22, 14, 6, 52);
    enum End { Clamp, Pin, Slide, Free };
    // Each pair is the top end, then the bottom end. The order of the five schemes is shared with
    // SchemeDescription and the factors in ComputeBucklingFactor, so all three must change
    // together. Index is used unchecked and must be 0 to 4.
    const End ends[5][2] = {{Clamp, Clamp}, {Pin, Clamp}, {Pin, Pin}, {Slide, Pin}, {Free, Clamp}};
    for (int e = 0; e < 2; ++e) {
        const bool top = e == 0;
        const int y = top ? 14 : 66;
        // Points away from the member, so one set of drawing code serves both ends: the base of a
        // pin lies at 14 - 9 = 5 at the top and at 66 + 9 = 75 at the bottom.
        const int dir = top ? -1 : 1;
        p.setBrush(Qt::white);
        switch (ends[Index][e]) {
        case Clamp:
            p.drawLine(12, y, 38, y);
            // Short slanted strokes every 5 pixels form the hatching on the outer side of the
            // line.
            for (int x = 12; x < 38; x += 5) p.drawLine(x, y, x + 4, y + dir * 5);
            break;
        case Pin:
            p.drawPolygon(
                QPolygon({QPoint(25, y), QPoint(19, y + dir * 9), QPoint(31, y + dir * 9)}));
            p.drawLine(14, y + dir * 9, 36, y + dir * 9);
            break;
        case Slide:
            p.drawLine(12, y, 38, y);
            p.drawEllipse(QPoint(16, y + dir * 4), 3, 3);
            p.drawEllipse(QPoint(34, y + dir * 4), 3, 3);
            p.drawLine(10, y + dir * 8, 40, y + dir * 8);
            break;
        case Free:
            break;
        }
    }
    return pm;
}

} // namespace

QString TWspWybSlupDrDlg::SchemeDescription(int Index)
{
    switch (Index) {
    case 0:
        return QStringLiteral("pręt o końcach sztywno zamocowanych w nieprzesuwnych podporach");
    case 1:
        return QStringLiteral(
            "pręt o jednym końcu sztywno zamocowanym, a drugim opartym przegubowo na podporach "
            "nieprzesuwnych");
    case 2:
        return QStringLiteral("pręt o obu końcach opartych przegubowo na podporach nieprzesuwnych");
    case 3:
        return QStringLiteral(
            "pręt o jednym końcu opartym przegubowo na nieprzesuwnej podporze, a drugim "
            "zamocowanym w podporze przesuwnej");
    case 4:
        return QStringLiteral(
            "pręt o jednym końcu sztywno zamocowanym w nieprzesuwnej podporze, a drugim "
            "swobodnym");
    default:
        // Any other index, such as the -1 of a list without a current row, gives an empty text.
        return {};
    }
}

TWspWybSlupDrDlg::TWspWybSlupDrDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("WspWybSlupDrDlg"));
    setWindowTitle(QStringLiteral("Współczynnik długości wyboczeniowej"));
    auto* v = new QVBoxLayout(this);
    // The panel gets Mu by reference and so shows the dialog's current value at each repaint.
    PB1_ = new TMuPanel(Mu, this);
    PB1_->setObjectName(QStringLiteral("PB1"));
    v->addWidget(PB1_);

    auto* known = new QGroupBox(this);
    auto* kl = new QGridLayout(known);
    prety1_ = new QRadioButton(QStringLiteral("Pręt o znanym schemacie"), known);
    prety1_->setObjectName(QStringLiteral("prety1"));
    kl->addWidget(prety1_, 0, 0, 1, 2);
    PretTyp2_ = new QListWidget(known);
    PretTyp2_->setObjectName(QStringLiteral("PretTyp2"));
    PretTyp2_->setViewMode(QListView::IconMode);
    PretTyp2_->setIconSize(QSize(50, 80));
    PretTyp2_->setFlow(QListView::LeftToRight);
    PretTyp2_->setWrapping(true);
    PretTyp2_->setMovement(QListView::Static);
    PretTyp2_->setGridSize(QSize(64, 92));
    // Three pictures a row, two rows, nothing to scroll: no scroll bar takes room.
    PretTyp2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PretTyp2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PretTyp2_->setSpacing(0);
    // The border on both sides and 4 pixels to spare; with less room the third picture of a row
    // could wrap to the next line.
    const int frame = 2 * PretTyp2_->frameWidth() + 4;
    PretTyp2_->setFixedSize(3 * 64 + frame, 2 * 92 + frame);
    for (int i = 0; i < 5; ++i) {
        // The pictures are added in scheme order, so the row number is the scheme index used
        // everywhere else.
        auto* item = new QListWidgetItem(QIcon(SchemePicture(i)), QString(), PretTyp2_);
        item->setToolTip(SchemeDescription(i));
        item->setSizeHint(QSize(60, 90));
    }
    // Done before the signals are connected, so it does not start a computation on controls that
    // do not exist yet.
    PretTyp2_->setCurrentRow(0);
    kl->addWidget(PretTyp2_, 1, 0);
    Label1_ = new QLabel(known);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setWordWrap(true);
    Label1_->setMinimumWidth(220);
    kl->addWidget(Label1_, 1, 1);
    v->addWidget(known);

    auto* truss = new QGroupBox(this);
    auto* tl = new QGridLayout(truss);
    element_kratownicy1_ = new QRadioButton(QStringLiteral("Element kratownicy"), truss);
    element_kratownicy1_->setObjectName(QStringLiteral("element_kratownicy1"));
    tl->addWidget(element_kratownicy1_, 0, 0, 1, 3);
    const auto radio = [&](const char* Name, const char* Caption, int Row) {
        auto* r = new QRadioButton(QString::fromUtf8(Caption), truss);
        r->setObjectName(QLatin1String(Name));
        tl->addWidget(r, Row, 0, 1, 3);
        return r;
    };
    pas1_ = radio("pas1", "pas - wyboczenie w płaszczyźnie kraty", 1);
    pas2_ = radio("pas2",
                  "pas usztywniony płatwiami, tężnikami itp. - wyboczenia z płaszczyzny kraty", 2);
    Label2_ = new QLabel(QStringLiteral("rozstaw pomiędzy stężeniami"), truss);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label3_ = new QLabel(QStringLiteral("a [m] ="), truss);
    Label3_->setObjectName(QStringLiteral("Label3"));
    a1_ = new TSpinRealEdit(truss);
    a1_->setObjectName(QStringLiteral("a1"));
    a1_->SetIncrement(0.5);
    a1_->SetPrecision(2);
    // The upper limit is provisional: FormShow replaces it with the column height.
    a1_->SetRange(0, 100);
    tl->addWidget(Label2_, 3, 0);
    tl->addWidget(Label3_, 3, 1);
    tl->addWidget(a1_, 3, 2);
    slupek1_ = radio("slupek1", "słupek lub krzyżulec - wyboczenie w płaszczyźnie kraty ", 4);
    auto* conn = new QWidget(truss);
    auto* cl = new QVBoxLayout(conn);
    cl->setContentsMargins(20, 0, 0, 0);
    polaczenie1_ = new QRadioButton(
        QStringLiteral(
            "w przypadku połączenia z pasami na sworznie lub pojedynczą wiązkę pierścieni"),
        conn);
    polaczenie1_->setObjectName(QStringLiteral("polaczenie1"));
    polaczenie2_ = new QRadioButton(QStringLiteral("przy innych połączeniach"), conn);
    polaczenie2_->setObjectName(QStringLiteral("polaczenie2"));
    cl->addWidget(polaczenie1_);
    cl->addWidget(polaczenie2_);
    tl->addWidget(conn, 5, 0, 1, 3);
    slupek2_ = radio("slupek2", "słupek lub krzyżulec - wyboczenie z płaszczyzny kraty", 6);
    v->addWidget(truss);

    // The three groups of radio buttons.
    for (const auto& group : {std::vector<QRadioButton*>{prety1_, element_kratownicy1_},
                              std::vector<QRadioButton*>{pas1_, pas2_, slupek1_, slupek2_},
                              std::vector<QRadioButton*>{polaczenie1_, polaczenie2_}}) {
        // Radio buttons exclude each other by parent unless they are grouped. prety1_ and
        // element_kratownicy1_ sit in different boxes and could both be on, while
        // element_kratownicy1_ shares its parent with pas1_ and would switch it off.
        auto* g = new QButtonGroup(this);
        for (QRadioButton* r : group) g->addButton(r);
    }

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = new QPushButton(QStringLiteral("Pomoc"), this);
    help->setObjectName(QStringLiteral("Button1"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    v->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, Guarded([this] { OKBtnClick(); }));
    // Cancel leaves Scheme untouched and OK at 0.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            Guarded([this] { ShowHelpTopic(this, "wspolczynnik_dlug_wyb"); }));
    // The enabling comes first and the factor second, the same order as at the end of FormShow.
    const auto changed = Guarded([this] {
        UpdateBucklingControls();
        ComputeBucklingFactor();
    });
    // clicked fires on the user's action but not on setChecked, so loading the form does not
    // trigger these handlers.
    for (QRadioButton* r : {prety1_, element_kratownicy1_, pas1_, pas2_, slupek1_, slupek2_})
        connect(r, &QRadioButton::clicked, this, changed);
    // The kind of connection affects only the factor, so no control needs enabling or disabling.
    for (QRadioButton* r : {polaczenie1_, polaczenie2_})
        connect(r, &QRadioButton::clicked, this, Guarded([this] { ComputeBucklingFactor(); }));
    connect(PretTyp2_, &QListWidget::currentRowChanged, this,
            Guarded([this] { PretTyp2Change(); }));
    // The factor follows when the field is left or stepped, not at each typed digit.
    for (auto sig : {&TSpinSpeedRealEdit::Exited, &TSpinSpeedRealEdit::UpClicked,
                     &TSpinSpeedRealEdit::DownClicked})
        connect(a1_, sig, this, Guarded([this] { ComputeBucklingFactor(); }));
}

void TWspWybSlupDrDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Reset at each showing, so a dialog used again after OK does not report the old answer when
    // it is cancelled.
    OK = 0;
    FormShow();
}

void TWspWybSlupDrDlg::FormShow()
{
    // Without the blocker, setCurrentRow would run PretTyp2Change and compute a factor from
    // half-loaded controls. Since the signal is silent, the description is set by hand below.
    const QSignalBlocker block(PretTyp2_);
    (Scheme.KnownScheme ? prety1_ : element_kratownicy1_)->setChecked(true);
    const int index = Scheme.SchemeIndex;
    // A stored index outside 0 to 4 falls back to the first scheme.
    PretTyp2_->setCurrentRow(index >= 0 && index < 5 ? index : 0);
    Label1_->setText(SchemeDescription(PretTyp2_->currentRow()));
    // Any value but 1, 2 or 3 selects pas1_. OKBtnClick holds the reverse mapping, and the two
    // must agree.
    switch (int(Scheme.TrussCase)) {
    case 1:
        pas2_->setChecked(true);
        break;
    case 2:
        slupek1_->setChecked(true);
        break;
    case 3:
        slupek2_->setChecked(true);
        break;
    default:
        pas1_->setChecked(true);
        break;
    }
    // The maximum is set before the value, so that the value meets the limit of this column and
    // not that of the last one.
    a1_->SetMaxValue(ColumnHeight);
    const double a = Scheme.BracingSpacing;
    // A negative spacing means none was given, and the whole height is taken, which makes the
    // factor of the braced chord 1.
    a1_->SetValue(a < 0 ? ColumnHeight : a);
    (Scheme.PinConnection ? polaczenie1_ : polaczenie2_)->setChecked(true);
    // The radio buttons were set in code, so both steps have to be called here.
    UpdateBucklingControls();
    ComputeBucklingFactor();
}

void TWspWybSlupDrDlg::PretTyp2Change()
{
    Label1_->setText(SchemeDescription(PretTyp2_->currentRow()));
    ComputeBucklingFactor();
}

void TWspWybSlupDrDlg::UpdateBucklingControls()
{
    const bool known = prety1_->isChecked();
    const bool truss = element_kratownicy1_->isChecked();
    // Disabling leaves the choices as they are: a user who switches to the other group and back
    // finds the earlier selection again.
    PretTyp2_->setEnabled(known);
    Label1_->setEnabled(known);
    for (QRadioButton* r : {pas1_, pas2_, slupek1_, slupek2_}) r->setEnabled(truss);
    // The spacing counts only for the chord buckling out of the truss plane, and the connection
    // only for the post buckling in it.
    const bool braced = truss && pas2_->isChecked();
    Label2_->setEnabled(braced);
    Label3_->setEnabled(braced);
    a1_->SetEnabled(braced);
    const bool post = truss && slupek1_->isChecked();
    polaczenie1_->setEnabled(post);
    polaczenie2_->setEnabled(post);
}

void TWspWybSlupDrDlg::ComputeBucklingFactor()
{
    // Indexed by the row of the picture list. For a braced chord the factor is spacing over height
    // instead: 1.5 m on a height of 3 m gives 0.5.
    static constexpr double kKnown[5] = {0.7, 0.85, 1.0, 1.5, 2.0};
    // Must be tested first, because the truss buttons stay checked while they are disabled and
    // would otherwise decide the factor.
    if (prety1_->isChecked()) {
        const int i = PretTyp2_->currentRow();
        Mu = i >= 0 && i < 5 ? kKnown[i] : 1.0;
    } else if (slupek1_->isChecked() && polaczenie2_->isChecked()) {
        Mu = 0.8;
    } else if (pas2_->isChecked()) {
        // a is at most the height (the edit's maximum); a zero height leaves the chord at 1.
        Mu = ColumnHeight > 0 ? a1_->Value() / ColumnHeight : 1.0;
    } else {
        // Left over are pas1_, slupek2_, and slupek1_ with the first kind of connection.
        Mu = 1.0;
    }
    PB1_->update();
}

void TWspWybSlupDrDlg::OKBtnClick()
{
    // A refused entry keeps the dialog open, with nothing written to Scheme.
    if (!a1_->CheckLeave()) return;
    // Computed once more so that Mu fits the spacing stored below, even if the last typed value
    // has not been through the field's exit signal.
    ComputeBucklingFactor();
    Scheme.KnownScheme = prety1_->isChecked() ? 1 : 0;
    // A list without a current row returns -1, which is stored as scheme 0.
    Scheme.SchemeIndex = std::max(0, PretTyp2_->currentRow());
    // Stored even when a known scheme is chosen, as are the spacing and the connection, so the
    // next showing restores both halves of the dialog.
    Scheme.TrussCase = pas2_->isChecked()      ? 1
                       : slupek1_->isChecked() ? 2
                       : slupek2_->isChecked() ? 3
                                               : 0;
    Scheme.BracingSpacing = a1_->Value();
    Scheme.PinConnection = polaczenie1_->isChecked() ? 1 : 0;
    // Set before accept so that it is in place when the dialog closes.
    OK = 1;
    accept();
}
