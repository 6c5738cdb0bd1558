/*
 * Three modal dialogs built in code, each handing back values rather than touching the main
 * window. The stress and slope dialogs compute when a spin edit is left or its arrow is clicked,
 * keep the result in a public member (Sigma, Alpha) and redraw their text from it.
 * ShowSigmaCalcDlg and ShowPercentDlg preset the dialog, run it and copy the result out on OK
 * alone. The description dialog does no arithmetic: SetTexts fills it and the getters read the
 * widgets back. All three share the helpers that build spin edits, the button box and the Enter
 * key handling.
 */
#include "ui/materials/SmallCalculators.h"

#include <cmath>
#include <numbers>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "ui/project/HelpTopics.h"

#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/SystemColors.h"

#include "ui/controls/DialogButtons.h"
#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"

namespace {

// Enter moves to the next control of the dialog (not inside a multi-line text).
class EnterMovesOn : public QObject {
public:
    using QObject::QObject;
    // Returning true consumes the key, so Enter in an edit does not travel on to the dialog and
    // press a button there. Other keys, and Enter in a multi-line text, go on to the widget as
    // usual.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(Watched);
        if (!w || qobject_cast<QPlainTextEdit*>(w)) return false;
        if (auto* next = w->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
        return true;
    }
};

// Has to run after the edits are created, because it only reaches the children that exist at the
// time of the call. The search is recursive, so edits inside a group box are found too. The filter
// is a child of the dialog and is deleted with it.
void EnterMovesOnIn(QDialog& Dialog)
{
    auto* filter = new EnterMovesOn(&Dialog);
    for (QWidget* w : Dialog.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w)) w->installEventFilter(filter);
}

// The box is returned without a place in a layout; the caller adds it. With Help set it gains a
// button in the help role, which Qt reports through the box's helpRequested signal.
QDialogButtonBox* OkCancel(QDialog& Dialog, bool Help = false)
{
    // Return presses the focused button (Enter in an edit moves on before it gets here).
    const TOkCancelButtons b = MakeOkCancel(Dialog, "OKBtn", "CancelBtn");
    b.Ok->setToolTip(QStringLiteral("OK"));
    b.Cancel->setToolTip(QStringLiteral("Zrezygnuj z wprowadzonych zmian"));
    if (Help) {
        QPushButton* h = b.Box->addButton(QStringLiteral("Pomoc"), QDialogButtonBox::HelpRole);
        h->setObjectName(QStringLiteral("HelpBtn"));
    }
    return b.Box;
}

// Precision and range are set before the value, so the value meets an edit that is already
// configured.
TSpinSpeedRealEdit* Spin(const char* Name, int Decimals, double Min, double Max, double Value,
                         QWidget* Parent)
{
    auto* e = new TSpinRealEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->SetPrecision(Decimals);
    e->SetIncrement(1.0);
    e->SetRange(Min, Max);
    e->SetValue(Value);
    return e;
}

// Paints the result line of the stress dialog. It stores no text: each paint asks the dialog for
// ResultText(), so a new Sigma needs nothing more than update(). The constructor only keeps the
// reference, since the dialog is still being built when it runs.
class ResultBox : public QWidget {
public:
    ResultBox(const TSigmaCalcDlg& Dlg, QWidget* Parent) : QWidget(Parent), dlg_(Dlg)
    {
        setObjectName(QStringLiteral("PaintBox1"));
        setMinimumHeight(28);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPainterCanvas c(p);
        c.Brush().SetColor(clBtnFace);
        c.FillRect({0, 0, width(), height()});
        c.Font().Color = 0x800000; // navy
        c.Font().Name = "Arial";
        c.Font().SetSize(10);
        TRect covered{};
        DrawFormattedText(c, 2, 2, dlg_.ResultText(), covered);
    }

private:
    const TSigmaCalcDlg& dlg_;
};

} // namespace

// The factors turn kN into N, cm² into m² and Pa into MPa. For example 100 kN on 5 cm x 5 cm gives
// 100000 / 0.0025 / 1e6 = 40 MPa.
double StressOfForce(double FkN, double ACm, double BCm, double Previous)
{
    // An area of 0, infinity or NaN would spoil the quotient, so the last good stress stays.
    if (ACm * BCm == 0 || !std::isfinite(ACm * BCm)) return Previous;
    return FkN * 1000.0 / (ACm * BCm / 1e4) / 1e6;
}

TSigmaCalcDlg::TSigmaCalcDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("SigmaCalcDlg"));
    setWindowTitle(QStringLiteral("Wylicz wartość naprężenia"));
    auto* v = new QVBoxLayout(this);
    box_ = new ResultBox(*this, this);
    v->addWidget(box_);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Siła skupiona F [kN] = "), this), 0, 0);
    f1_ = Spin("F1", 2, 0, 10000, 0, this);
    g->addWidget(f1_, 0, 1);
    v->addLayout(g);
    auto* frame = new QGroupBox(QStringLiteral("Pole powierzchni a x b"), this);
    auto* fg = new QGridLayout(frame);
    fg->addWidget(new QLabel(QStringLiteral("a [cm] ="), frame), 0, 0);
    a1_ = Spin("a1", 1, 1, 10000, 5, frame);
    fg->addWidget(a1_, 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("b [cm] ="), frame), 1, 0);
    b1_ = Spin("b1", 1, 1, 10000, 5, frame);
    fg->addWidget(b1_, 1, 1);
    v->addWidget(frame);
    v->addWidget(OkCancel(*this));
    for (TSpinSpeedRealEdit* e : {f1_, a1_, b1_}) {
        connect(e, &TSpinSpeedRealEdit::Exited, this, &TSigmaCalcDlg::Recompute);
        connect(e, &TSpinSpeedRealEdit::UpClicked, this, &TSigmaCalcDlg::Recompute);
        connect(e, &TSpinSpeedRealEdit::DownClicked, this, &TSigmaCalcDlg::Recompute);
    }
    EnterMovesOnIn(*this);
    // The size is fixed at what the layout asks for, but at least 300 pixels wide, so it must come
    // after all widgets are in place.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void TSigmaCalcDlg::Recompute()
{
    // Passing the current Sigma as the fallback keeps the old result when the area cannot be used.
    Sigma = StressOfForce(f1_->Value(), a1_->Value(), b1_->Value(), Sigma);
    box_->update();
}

std::string TSigmaCalcDlg::ResultText() const
{
    return "naprężenia %S%Bs%N%B = " + FormatFloat("0.00", Sigma) + " MPa %N";
}

TPercentDlg::TPercentDlg(QWidget* Parent) : QDialog(Parent, Qt::Tool)
{
    setObjectName(QStringLiteral("PercentDlg"));
    setWindowTitle(QStringLiteral("Zamiana procentów na stopnie"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Nachylenie połaci dachowej w procentach"), this), 0, 0);
    p1_ = Spin("P1", 1, 0, 200, 0, this);
    g->addWidget(p1_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("[%]"), this), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Odpowiadające nachylenie połaci w stopniach"), this), 1,
                 0);
    label_ = new TMathLabel(QStringLiteral("@a@ ="), this);
    label_->setObjectName(QStringLiteral("MathLabel1"));
    label_->setMinimumWidth(90);
    g->addWidget(label_, 1, 1, 1, 2);
    g->addWidget(OkCancel(*this), 2, 0, 1, 3);
    connect(p1_, &TSpinSpeedRealEdit::Exited, this, &TPercentDlg::P1Exit);
    connect(p1_, &TSpinSpeedRealEdit::UpClicked, this, &TPercentDlg::P1Exit);
    connect(p1_, &TSpinSpeedRealEdit::DownClicked, this, &TPercentDlg::P1Exit);
    EnterMovesOnIn(*this);
}

void TPercentDlg::ShowAlpha()
{
    label_->SetCaption(QStringLiteral("@a@ = ") + ToQt(FormatFloat(Pattern, Alpha)) +
                       QStringLiteral("!o!"));
}

// Sets the label from Alpha itself and then P1 from its tangent, for example 45 degrees gives 100
// %. Alpha is not changed here, so the one decimal of P1 does not round it. A tangent that is not
// finite shows as 0.
void TPercentDlg::FormShow()
{
    ShowAlpha();
    const double p = std::tan(Alpha * std::numbers::pi / 180.0) * 100.0;
    p1_->SetValue(std::isfinite(p) ? p : 0.0);
}

void TPercentDlg::showEvent(QShowEvent* Event)
{
    FormShow();
    QDialog::showEvent(Event);
}

// The inverse of FormShow: 100 % gives atan(1) = 45 degrees, and the upper limit of 200 % gives
// about 63.4 degrees.
void TPercentDlg::P1Exit()
{
    Alpha = std::atan(p1_->Value() / 100.0) * 180.0 / std::numbers::pi;
    ShowAlpha();
}

TDescription::TDescription(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Description"));
    setWindowTitle(QStringLiteral("Opis projektu"));
    auto* g = new QGridLayout(this);
    auto edit = [&](const char* Name, const char* Label, const char* Hint, int Row) {
        g->addWidget(new QLabel(QString::fromUtf8(Label), this), Row, 0);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Name));
        e->setToolTip(QString::fromUtf8(Hint));
        // QLineEdit also cuts text set from code to this length, so a longer text given to
        // SetTexts comes back shortened.
        e->setMaxLength(255);
        g->addWidget(e, Row, 1);
        return e;
    };
    author1_ = edit("Author1", "Autor:", "Autor projektu", 0);
    title1_ = edit("Title1", "Tytuł:", "Opis projektu", 1);
    object1_ = edit("Object1", "Obiekt:", "Obiekt ", 2);
    designNo1_ = edit("Design_No1", "Nr projektu:", "Numer projektu", 3);
    g->addWidget(new QLabel(QStringLiteral("Komentarz:"), this), 4, 0, 1, 2);
    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setToolTip(QStringLiteral("Pole komentarza"));
    // Tab leaves the comment instead of being typed into it; Enter still starts a new line there.
    memo1_->setTabChangesFocus(true);
    g->addWidget(memo1_, 5, 0, 1, 2);
    QDialogButtonBox* box = OkCancel(*this, true);
    connect(box, &QDialogButtonBox::helpRequested, this,
            [this] { ShowHelpTopic(this, "opis_projektu"); });
    g->addWidget(box, 6, 0, 1, 2);
    EnterMovesOnIn(*this);
    resize(460, 360);
    // Freezes the size set just above, so the dialog cannot be resized.
    setFixedSize(size());
}

void TDescription::SetTexts(const std::string& Author, const std::string& Title,
                            const std::string& Object, const std::string& ProjectNumber,
                            const std::vector<std::string>& Comments)
{
    author1_->setText(ToQt(Author));
    title1_->setText(ToQt(Title));
    object1_->setText(ToQt(Object));
    designNo1_->setText(ToQt(ProjectNumber));
    // One comment becomes one line of the box, and Comments() splits at the same character. A
    // comment that itself holds a line break therefore comes back as two.
    QStringList lines;
    for (const std::string& l : Comments) lines << ToQt(l);
    memo1_->setPlainText(lines.join(QLatin1Char('\n')));
}

std::string TDescription::Author() const { return FromQt(author1_->text()); }
std::string TDescription::Title() const { return FromQt(title1_->text()); }
std::string TDescription::Object() const { return FromQt(object1_->text()); }
std::string TDescription::ProjectNumber() const { return FromQt(designNo1_->text()); }

std::vector<std::string> TDescription::Comments() const
{
    std::vector<std::string> out;
    const QString text = memo1_->toPlainText();
    // Splitting an empty text would give one empty string, so an empty box is answered with no
    // comments at all. Empty lines between others survive: "a", "", "b" comes back as three
    // entries.
    if (text.isEmpty()) return out;
    for (const QString& l : text.split(QLatin1Char('\n'))) out.push_back(FromQt(l));
    return out;
}

bool ShowPercentDlg(QWidget* Parent, double& Alpha, const std::function<int(QDialog&)>& Runner)
{
    TPercentDlg dlg(Parent);
    dlg.Alpha = Alpha;
    // Fills the fields before the Runner gets the dialog, since a Runner need not show it. With
    // exec() the show event does the same again, which changes nothing.
    dlg.FormShow();
    if ((Runner ? Runner(dlg) : dlg.exec()) != QDialog::Accepted) return false;
    Alpha = dlg.Alpha;
    return true;
}

bool ShowSigmaCalcDlg(TSigmaCalcDlg& Dlg, double AxialForce, double& Sigma,
                      const std::function<int(QDialog&)>& Runner)
{
    // The caller owns the dialog, so a force typed earlier is still in F1 on the next call and
    // wins over AxialForce.
    if (Dlg.F1()->Value() == 0) Dlg.F1()->SetValue(AxialForce);
    if ((Runner ? Runner(Dlg) : Dlg.exec()) != QDialog::Accepted) return false;
    Sigma = Dlg.Sigma;
    return true;
}
