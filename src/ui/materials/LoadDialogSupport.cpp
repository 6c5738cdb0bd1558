/*
 * Holds the shared workings of the load windows: Enter handling, the button row, number edits,
 * error boxes, and the copying of snow and wind state between an element's records and the
 * windows. For snow and wind the calls go in order: a Set function fills the window before it is
 * shown, a Take function copies the confirmed state back, and a Def function builds the load
 * definition from the window's fields. The cases of both standards travel together, and Amendment
 * decides which one the definition uses. No state is kept here between calls.
 */
#include "ui/materials/LoadDialogSupport.h"

#include <algorithm>
#include <exception>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "model/record/CalcParams.h"
#include "model/record/ConnectionBuckling.h"
#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/loaddefs/ObcDef.h"
#include "materials/loads/LoadResult.h"
#include "materials/loads/WindLoad.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"

namespace {

class EnterFilter : public QObject {
public:
    explicit EnterFilter(QDialog& D) : QObject(&D), dialog_(D) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(Watched);
        // The filter also sits on the controls of dialogs nested under this one, since
        // findChildren reaches them; their key presses are left to their own window. Buttons are
        // passed over so that Enter keeps its usual effect on them.
        if (!w || w->window() != &dialog_ || qobject_cast<QAbstractButton*>(w)) return false;
        // The focus moves on within the dialog; the dialog never closes on Enter.
        auto* spin = qobject_cast<QAbstractSpinBox*>(w);
        // Turns the typed text into the value now, because the Enter that would have done it is
        // swallowed below.
        if (spin) spin->interpretText();
        // A synthetic Tab lets Qt pick the next control in the tab order. It passes through this
        // filter again, but its key is neither Return nor Enter, so it is not caught a second
        // time.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
        return true;
    }

private:
    QDialog& dialog_;
};

} // namespace

void EnterMovesFocus(QDialog& Dialog)
{
    // Dialog owns the filter as its parent. Only widgets that exist at this moment get it, so call
    // this after the controls are built.
    auto* filter = new EnterFilter(Dialog);
    Dialog.installEventFilter(filter);
    for (QWidget* w : Dialog.findChildren<QWidget*>()) w->installEventFilter(filter);
}

TDialogButtons MakeDialogButtons(QDialog& Dialog)
{
    auto* row = new QWidget(&Dialog);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), row);
    ok->setObjectName("OKBtn");
    // QDialog would otherwise let Enter press an auto-default button; a window that wants this
    // turns it back on, as TNewDlg does.
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), row);
    cancel->setObjectName("CancelBtn");
    cancel->setAutoDefault(false);
    auto* help = new QPushButton(QStringLiteral("Pomoc"), row);
    help->setObjectName("HelpBtn");
    help->setAutoDefault(false);
    lay->addWidget(ok);
    lay->addWidget(cancel);
    lay->addWidget(help);
    QObject::connect(ok, &QPushButton::clicked, &Dialog,
                     [&Dialog] { Guarded([&] { Dialog.accept(); }); });
    QObject::connect(cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    // The row has a parent but no place in Dialog's layout yet: the caller adds it.
    return {ok, cancel, help, row};
}

void Guarded(const std::function<void()>& F)
{
    // What F changed before it threw stays changed; only the rest of F is skipped.
    try {
        F();
    } catch (const std::exception& e) {
        TaskMessageDlg("Błąd programu.", e.what(), mkError, mbOK);
    } catch (...) {
        TaskMessageDlg("Błąd programu.", "Nieznany błąd.", mkError, mbOK);
    }
}

TSpinSpeedRealEdit* MakeRealEdit(const char* Name, TSpinSpeedRealEdit::Kind Kind, double Min,
                                 double Max, int Decimals, double Step, QWidget* Parent,
                                 const QString& MinMessage, const QString& MaxMessage)
{
    TSpinSpeedRealEdit* e = nullptr;
    switch (Kind) {
    case TSpinSpeedRealEdit::Kind::Real:
        e = new TRealEdit(Parent);
        break;
    case TSpinSpeedRealEdit::Kind::SpinReal:
        e = new TSpinRealEdit(Parent);
        break;
    case TSpinSpeedRealEdit::Kind::SpeedReal:
        e = new TSpeedRealEdit(Parent);
        break;
    default:
        e = new TSpinSpeedRealEdit(Parent);
        break;
    }
    e->setObjectName(QString::fromLatin1(Name));
    // Builds the pattern from the number of decimals: 3 gives "0.000" and 0 gives "0".
    const auto number = [Decimals](double V) {
        return QString::fromStdString(
            FormatFloat(Decimals > 0 ? "0." + std::string(std::size_t(Decimals), '0') : "0", V));
    };
    e->SetRange(Min, Max,
                MinMessage.isEmpty()
                    ? QStringLiteral("Wartość nie może być mniejsza od ") + number(Min) + '.'
                    : MinMessage,
                MaxMessage.isEmpty()
                    ? QStringLiteral("Wartość nie może być większa od ") + number(Max) + '.'
                    : MaxMessage);
    e->SetPrecision(Decimals);
    e->SetIncrement(Step);
    // Starts at 0 if the range holds it, otherwise at Min: 0..100 gives 0, 2..5 gives 2, and
    // -5..-1 gives -5 because 0 lies above Max.
    e->SetValue(std::max(Min, 0.0) <= Max ? std::max(Min, 0.0) : Min);
    return e;
}

void DetachChildren(QObject& Owner)
{
    for (QObject* c : Owner.findChildren<QObject*>()) {
        c->disconnect(&Owner);
        c->removeEventFilter(&Owner);
    }
}

bool ReportLoadError(const TLoadResult& R)
{
    if (R.Ok()) return false;
    TaskMessageDlg("Błąd w obliczeniach", R.Error, mkError, mbOK);
    return true;
}

void ReadWindCase(TParametryObliczen& Params, TDaneWyboczenia& Buckling, const std::string& Def)
{
    std::uint8_t type = 0, zone = 0, terrain = 0;
    // The height starts as the present altitude, so a parse that does not set it writes the same
    // value back.
    double h = Params.Altitude, z = 0;
    if (!ParseWiatrDef(Def, type, zone, terrain, h, z)) return;
    const bool az1 = IsWiatrAz1Def(Def);
    TWindParams c{type, zone, terrain, {}};
    c.Z = z;
    TWindParams other = c;
    const std::int32_t otherZone = az1 ? StrefaAz1ToPN77(zone) : StrefaPN77ToAz1(zone);
    // Zone is unsigned, so a negative conversion result is stored as 0; a plain cast would turn -1
    // into 255.
    other.Zone = static_cast<std::uint8_t>(otherZone >= 0 ? otherZone : 0);
    (az1 ? Buckling.WindAz1 : Params.WindPN77) = c;
    (az1 ? Params.WindPN77 : Buckling.WindAz1) = other;
    Params.Altitude = h;
}

void SetSnowWindow(TNormaSniegowa& W, const TParametryObliczen& P, double Slope)
{
    W.AutoChange = P.AutoLoadUpdate != 0;
    W.RoofAngle = Slope;
    W.Altitude = P.Altitude;
    W.CasePN80 = P.SnowPN80;
    W.CaseAz1 = P.SnowAz1;
    W.Amendment = P.SnowStandard != 0;
}

void TakeSnowWindow(const TNormaSniegowa& W, TParametryObliczen& P)
{
    // The flags come back as 0 or 1 only: an AutoLoadUpdate of 2 is shown as true and returns as
    // 1.
    P.AutoLoadUpdate = W.AutoChange ? 1 : 0;
    P.Altitude = W.Altitude;
    P.SnowPN80 = W.CasePN80;
    P.SnowAz1 = W.CaseAz1;
    P.SnowStandard = W.Amendment ? 1 : 0;
}

TObcDef SnowWindowDef(const TNormaSniegowa& W, double Slope)
{
    TObcDef def{};
    // Zone and flag come from the chosen case, the altitude from the window and the angle from the
    // Slope argument, not from W.RoofAngle.
    if (W.Amendment)
        MakeSniegAz1Def(W.CaseAz1.Zone, W.CaseAz1.Flag != 0, def, W.Altitude, Slope);
    else
        MakeSniegDef(W.CasePN80.Zone, W.CasePN80.Flag != 0, def, W.Altitude, Slope);
    return def;
}

void SetWindWindow(TNormaWiatrowa& W, const TParametryObliczen& P, const TDaneWyboczenia& B,
                   double Slope)
{
    W.AutoChange = P.AutoLoadUpdate != 0;
    W.RoofAngle = Slope;
    W.Altitude = P.Altitude;
    W.CasePN77 = P.WindPN77;
    W.CaseAz1 = B.WindAz1;
    W.Amendment = B.WindStandard != 0;
}

void TakeWindWindow(const TNormaWiatrowa& W, TParametryObliczen& P, TDaneWyboczenia& B)
{
    P.AutoLoadUpdate = W.AutoChange ? 1 : 0;
    P.Altitude = W.Altitude;
    // The two cases go to different records, so a caller has to keep both P and B to hold the
    // whole wind state.
    P.WindPN77 = W.CasePN77;
    B.WindAz1 = W.CaseAz1;
    B.WindStandard = W.Amendment ? 1 : 0;
}

TObcDef WindWindowDef(const TNormaWiatrowa& W, double Slope)
{
    const TWindParams& k = W.Amendment ? W.CaseAz1 : W.CasePN77;
    TObcDef def{};
    if (W.Amendment)
        MakeWiatrAz1Def(k.RoofType, k.Zone, k.Terrain, W.Altitude, k.Z, Slope, def);
    else
        MakeWiatrDef(k.RoofType, k.Zone, k.Terrain, W.Altitude, k.Z, Slope, def);
    return def;
}

bool RefuseFactorKey(QComboBox& Combo, const QKeyEvent& Key)
{
    const QString t = Key.text();
    if (t.isEmpty() || Key.key() == Qt::Key_Backspace || Key.key() == Qt::Key_Tab ||
        Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter)
        return false;
    const QChar ch = t.at(0);
    if (ch.isDigit() || ch == QChar(GetDecimalSeparator())) return false;
    // With a comma as separator, typing "1.5" leaves "1,5": the separator is inserted here and the
    // '.' itself is then refused. When the separator is '.', the line above has already let it
    // through.
    if (ch == '.' && Combo.lineEdit())
        Combo.lineEdit()->insert(QString(QChar(GetDecimalSeparator())));
    return true; // nothing else is typed into a factor
}
