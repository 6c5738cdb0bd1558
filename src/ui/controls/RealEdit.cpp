/*
 * Implements a numeric line edit whose kind, fixed at construction, decides its buttons, accepted
 * keys, steps and messages. The text is the only store of the number: Value parses it on each call
 * and SetValue clamps, formats and writes it back. Typed characters pass through keyPressEvent and
 * AcceptChar, while buttons and arrow keys go through StepUp and StepDown to the virtual NextUp
 * and NextDown. When the focus leaves, CheckLeave either normalises the text and lets Exited
 * follow, or shows a message and the focus is fetched back.
 */
#include "ui/controls/RealEdit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "ui/platform/QtText.h"

namespace {

constexpr int kButtonWidth = 15;

// Sizes in cm. The list must stay ascending for the binary searches in SizeUp and SizeDown, and
// must start with 0 so that every positive size has an entry before it.
const std::vector<double>& SawnSizes()
{
    static const std::vector<double> t = {0,    1.9,  2.2,  2.5,  2.8,  3.2,  3.8,  4.5,
                                          5.0,  6.3,  7.5,  10.0, 11.5, 12.5, 14.0, 15.0,
                                          16.0, 17.5, 20.0, 22.5, 25.0, 27.5};
    return t;
}

// Built once on first use, under the same rules as the sawn table: ascending and starting with 0.
// The final 1000 is the largest size a step can reach.
const std::vector<double>& GlulamSizes()
{
    static const std::vector<double> t = [] {
        std::vector<double> v = {0, 8, 10, 12, 14, 16, 18, 20, 22, 26, 32, 40};
        for (int s = 45; s <= 170; s += 5) v.push_back(s);
        for (int s : {180, 185, 190, 195}) v.push_back(s);
        for (int s = 200; s <= 290; s += 10) v.push_back(s);
        v.push_back(1000);
        return v;
    }();
    return t;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 becomes "3".
QString IntText(double V) { return QString::number(static_cast<long long>(std::llround(V))); }

} // namespace

TSpinSpeedRealEdit::TSpinSpeedRealEdit(QWidget* Parent)
    : TSpinSpeedRealEdit(Kind::SpinSpeedReal, Parent)
{
}

TSpinSpeedRealEdit::TSpinSpeedRealEdit(Kind K, QWidget* Parent) : QLineEdit(Parent), kind_(K)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const bool spin = K == Kind::SpinReal || K == Kind::SpinSpeedReal || K == Kind::Timber ||
                      K == Kind::IntegerSpin;
    const bool speed = K == Kind::SpeedReal || K == Kind::SpinSpeedReal || K == Kind::Timber;
    // Kinds without spin buttons leave up_ and down_ null, and keyPressEvent and LayOutButtons
    // rely on that to tell them apart.
    if (spin) {
        up_ = new QToolButton(this);
        up_->setArrowType(Qt::UpArrow);
        down_ = new QToolButton(this);
        down_->setArrowType(Qt::DownArrow);
        for (QToolButton* b : {up_, down_}) {
            // A button that took the focus on a click would make the edit lose it and run the
            // range check in the middle of a step.
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoRepeat(true);
            b->setCursor(Qt::ArrowCursor);
        }
        connect(up_, &QToolButton::clicked, this, [this] { StepUp(); });
        connect(down_, &QToolButton::clicked, this, [this] { StepDown(); });
    }
    if (speed) {
        speed_ = new QToolButton(this);
        speed_->setText(QStringLiteral("..."));
        speed_->setFocusPolicy(Qt::NoFocus);
        speed_->setCursor(Qt::ArrowCursor);
        connect(speed_, &QToolButton::clicked, this, [this] { emit ButtonClicked(); });
    }
    // The timber edit shows its "..." button only when asked to.
    if (K == Kind::Timber) speedVisible_ = false;
    // Written directly, not through SetValue, so a fresh edit shows a bare "0" without decimals.
    setText(QStringLiteral("0"));
    LayOutButtons();
}

bool TSpinSpeedRealEdit::HasSpin() const { return up_ && upDownVisible_; }
bool TSpinSpeedRealEdit::HasSpeed() const { return speed_ && speedVisible_; }

void TSpinSpeedRealEdit::SetSpeedButtonVisible(bool On)
{
    speedVisible_ = On;
    LayOutButtons();
}

void TSpinSpeedRealEdit::SetUpDownVisible(bool On)
{
    upDownVisible_ = On;
    LayOutButtons();
}

void TSpinSpeedRealEdit::SetButtonHint(const QString& Hint)
{
    if (speed_) speed_->setToolTip(Hint);
}

// The buttons are switched explicitly, and Qt keeps an explicitly disabled child disabled when its
// parent is enabled again. After SetEnabled(false), use SetEnabled(true) and not the plain
// setEnabled, or the buttons stay grey.
void TSpinSpeedRealEdit::SetEnabled(bool On)
{
    setEnabled(On);
    for (QToolButton* b : {up_, down_, speed_})
        if (b) b->setEnabled(On);
}

// Leaves the shown text alone; the new bounds count from the next SetValue, step or CheckLeave.
void TSpinSpeedRealEdit::SetRange(double Min, double Max, const QString& MinMessage,
                                  const QString& MaxMessage)
{
    min_ = Min;
    max_ = Max;
    minMessage_ = MinMessage;
    maxMessage_ = MaxMessage;
}

// Equal bounds, the initial state, mean no limit here. With a range of 0 to 10, 12 becomes 10.
double TSpinSpeedRealEdit::Clamped(double V) const
{
    if (kind_ == Kind::Real) {
        // std::clamp requires the lower bound not to exceed the upper one, hence the test before
        // it.
        if (max_ > min_) V = std::clamp(V, min_, max_);
        return V;
    }
    if (max_ == min_) return V;
    if (V < min_) return min_;
    if (V > max_) return max_;
    return V;
}

double TSpinSpeedRealEdit::Value() const
{
    const QString t = text().trimmed();
    if (t.isEmpty()) return 0;
    if (kind_ == Kind::Real && t == QStringLiteral("-")) return 0;
    if (kind_ == Kind::IntegerSpin) {
        bool ok = false;
        const int v = t.toInt(&ok);
        // toInt refuses fractions and numbers too large for an int, so "2.5" reads as the minimum.
        return ok ? v : min_;
    }
    double v = 0;
    return TryStrToFloat(FromQt(t), v) ? v : min_;
}

// The decimals shown are all that is kept: with a precision of 2, setting 3.14159 writes 3.14, and
// Value then returns 3.14. Infinity and NaN are replaced by the minimum before clamping.
void TSpinSpeedRealEdit::SetValue(double V)
{
    if (!std::isfinite(V)) V = min_;
    V = Clamped(V);
    if (kind_ == Kind::IntegerSpin)
        ShowText(IntText(V));
    else
        ShowText(ToQt(FloatToStrDec(static_cast<unsigned char>(std::clamp(precision_, 0, 15)), V)));
}

void TSpinSpeedRealEdit::ShowText(const QString& Text)
{
    // An element switch fills every field; a line edit updates itself in full on each
    // setText, even to the text it shows. At rest (no focus, no edit history, the cursor at
    // the end) setting the same text would change nothing.
    if (!hasFocus() && Text == text() && !isModified() && !isUndoAvailable() &&
        !isRedoAvailable() && !hasSelectedText() && cursorPosition() == Text.size())
        return;
    setText(Text);
}

// One step from the value now in the text, so a number typed but not yet checked is the starting
// point; SetValue then clamps the result. UpClicked is emitted even when the edit is read-only or
// already at its limit, so a receiver should read Value and not assume a change.
void TSpinSpeedRealEdit::StepUp()
{
    if (isReadOnly()) {
        QApplication::beep();
    } else if (kind_ == Kind::IntegerSpin) {
        SetValue(std::min(Value() + 1, max_));
    } else {
        SetValue(NextUp(Value()));
    }
    emit UpClicked();
}

void TSpinSpeedRealEdit::StepDown()
{
    if (isReadOnly()) {
        QApplication::beep();
    } else if (kind_ == Kind::IntegerSpin) {
        SetValue(std::max(Value() - 1, min_));
    } else {
        SetValue(NextDown(Value()));
    }
    emit DownClicked();
}

// The whole-number edit builds its message from the bounds and ignores minMessage_ and
// maxMessage_; the other kinds show the one for the side that was crossed.
void TSpinSpeedRealEdit::ShowRangeMessage(bool Below) const
{
    const std::string msg = FromQt(Below ? minMessage_ : maxMessage_);
    switch (kind_) {
    case Kind::IntegerSpin:
        MessageDlg3("Wartość spoza zakresu " + FromQt(IntText(min_)) + " - " +
                        FromQt(IntText(max_)) + ". Popraw !",
                    mkWarning, mbOK);
        break;
    case Kind::SpinSpeedReal:
    case Kind::Timber:
        TaskMessageDlg("Wartość spoza zakresu.", msg, mkWarning, mbOK);
        break;
    default:
        MessageDlg3("Wartość spoza zakresu.\r" + msg, mkWarning, mbOK);
        break;
    }
}

// Compares the raw value with the bounds before SetValue could clamp it, so a wrong entry is
// reported and not silently corrected: with a range of 0 to 10, "12" stays in the edit. Text that
// does not read counts as the minimum, passes, and is rewritten as that number.
bool TSpinSpeedRealEdit::CheckLeave()
{
    const double v = Value();
    if (kind_ == Kind::IntegerSpin) {
        if (v < min_ || v > max_) {
            ShowRangeMessage(v < min_);
            return false;
        }
    } else if (v < min_) {
        ShowRangeMessage(true);
        return false;
    } else if (v > max_) {
        ShowRangeMessage(false);
        return false;
    }
    SetValue(v);
    return true;
}

void TSpinSpeedRealEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    // Another window taking the focus (the message box, a menu) is not leaving the edit.
    if (checking_ || Event->reason() == Qt::ActiveWindowFocusReason ||
        Event->reason() == Qt::PopupFocusReason)
        return;
    // The message box runs its own event loop, and focus events may arrive while it is open; the
    // flag keeps them from starting a second check.
    checking_ = true;
    const bool ok = CheckLeave();
    checking_ = false;
    if (ok) {
        emit Exited();
    } else {
        // The focus change is still in progress here, so taking the focus back waits for the event
        // loop. Passing this as context drops the call if the edit is destroyed first. The
        // selected text lets the next key replace the wrong entry.
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        });
    }
}

// True lets the base class insert the character; false means it is refused or already handled.
// Only the character and its count are judged, not its position, so Value must still cope with
// text such as "5-".
bool TSpinSpeedRealEdit::AcceptChar(QChar C)
{
    const QString t = text();
    const QString sel = selectedText();
    const QChar sep = QLatin1Char(GetDecimalSeparator());
    if (C.isDigit()) return true;
    if (kind_ == Kind::IntegerSpin) return false;
    if (C == QLatin1Char('-')) {
        if (kind_ == Kind::Timber) return false;
        if (min_ >= 0) return false;
        // A second minus is allowed only when the selection about to be overwritten holds the
        // first one; the separator below follows the same rule.
        if (t.contains(QLatin1Char('-')) && !sel.contains(QLatin1Char('-'))) {
            QApplication::beep();
            return false;
        }
        return true;
    }
    if (C == QLatin1Char('.') || C == QLatin1Char(',') || C == sep) {
        // A typed point stands for the program's separator: when that is a comma, "." inserts ",".
        // A comma is refused when it is not the separator.
        if (C != sep && C != QLatin1Char('.')) return false;
        if (t.contains(sep) && !sel.contains(sep)) {
            if (kind_ != Kind::Timber) QApplication::beep();
            return false;
        }
        insert(QString(sep));
        return false; // inserted as the separator already
    }
    return false;
}

// The order of the tests matters. Arrow keys come first, so they step even with the editor
// disabled or the spin buttons hidden, and they never reach the base class. Next come Enter, the
// disabled editor and the character filter, and what is left goes to QLineEdit.
void TSpinSpeedRealEdit::keyPressEvent(QKeyEvent* Event)
{
    const bool spin = up_ != nullptr;
    if (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down) {
        if (spin) {
            if (Event->key() == Qt::Key_Up)
                StepUp();
            else
                StepDown();
        }
        Event->accept();
        return;
    }
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Event->ignore(); // the window moves the focus on
        return;
    }
    const QString s = Event->text();
    const bool printable = !s.isEmpty() && s.at(0).isPrint();
    const bool editing = Event->key() == Qt::Key_Backspace || Event->key() == Qt::Key_Delete ||
                         Event->matches(QKeySequence::Paste) || Event->matches(QKeySequence::Cut);
    if (!editorEnabled_ && (printable || editing)) {
        if (kind_ != Kind::IntegerSpin && kind_ != Kind::Timber) QApplication::beep();
        return;
    }
    // Control and Alt combinations skip the filter so that shortcuts work. Pasted text is
    // therefore not filtered and is first judged when Value reads it.
    if (printable && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!AcceptChar(s.at(0))) {
            const QChar c = s.at(0);
            // AcceptChar has already beeped for these characters where a beep is due, and it also
            // returns false for a separator it has just inserted, which must not sound like an
            // error.
            const bool quiet = kind_ == Kind::Timber || kind_ == Kind::IntegerSpin ||
                               (c == QLatin1Char('-')) || c == QLatin1Char('.') ||
                               c == QLatin1Char(',') || c == QLatin1Char(GetDecimalSeparator());
            if (!quiet) QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TSpinSpeedRealEdit::resizeEvent(QResizeEvent* Event)
{
    QLineEdit::resizeEvent(Event);
    LayOutButtons();
}

// Places the buttons from the right edge inwards and reserves their room as a text margin, so the
// text never runs under them. With a width of 100 and all buttons shown, right goes 98, 82, 67 and
// the margin is 31. It must run after each change of size or button visibility.
void TSpinSpeedRealEdit::LayOutButtons()
{
    const int h = height();
    int right = width() - 2;
    if (speed_) {
        speed_->setVisible(HasSpeed());
        if (HasSpeed()) {
            right -= kButtonWidth + 1;
            speed_->setGeometry(right, 1, kButtonWidth + 1, h - 2);
        }
    }
    if (up_) {
        up_->setVisible(HasSpin());
        down_->setVisible(HasSpin());
        if (HasSpin()) {
            right -= kButtonWidth;
            up_->setGeometry(right, 1, kButtonWidth, (h - 2) / 2);
            // The lower button takes the odd pixel: a height of 21 leaves 19, split into 9 and 10.
            down_->setGeometry(right, 1 + (h - 2) / 2, kButtonWidth, h - 2 - (h - 2) / 2);
        }
    }
    setTextMargins(0, 0, width() - 2 - right, 0);
}

TRealEdit::TRealEdit(QWidget* Parent) : TSpinSpeedRealEdit(Kind::Real, Parent)
{
    setText(QStringLiteral("5"));
}

TSpinRealEdit::TSpinRealEdit(QWidget* Parent) : TSpinSpeedRealEdit(Kind::SpinReal, Parent)
{
    SetIncrement(0.8);
}

TSpeedRealEdit::TSpeedRealEdit(QWidget* Parent) : TSpinSpeedRealEdit(Kind::SpeedReal, Parent) {}

TTimberEdit::TTimberEdit(QWidget* Parent) : TSpinSpeedRealEdit(Kind::Timber, Parent)
{
    SetPrecision(1);
}

// Finds the first size strictly above V, so both 5.0 and 6.0 go to 6.3 in the sawn table. A
// negative V, or one at or past the last size, comes back unchanged, which also keeps the search
// from returning the end iterator.
double TTimberEdit::SizeUp(double V, bool Lite)
{
    const std::vector<double>& t = Lite ? SawnSizes() : GlulamSizes();
    if (V < 0 || V >= t.back()) return V;
    return *std::upper_bound(t.begin(), t.end(), V);
}

// Finds the last size strictly below V: 6.0 gives 5.0, and 5.0 gives 4.5. From 0 or less, or from
// above the table, it goes to the largest size, so stepping down from 0 in the sawn table gives
// 27.5 before the range is applied.
double TTimberEdit::SizeDown(double V, bool Lite)
{
    const std::vector<double>& t = Lite ? SawnSizes() : GlulamSizes();
    if (V <= 0 || V > t.back()) return t.back();
    // V is above 0 here and the table starts with 0, so the iterator is past the beginning and it
    // - 1 is valid.
    auto it = std::lower_bound(t.begin(), t.end(), V); // first >= V
    return *(it - 1);
}

TIntegerSpinEdit::TIntegerSpinEdit(QWidget* Parent) : TSpinSpeedRealEdit(Kind::IntegerSpin, Parent)
{
    SetPrecision(0);
}
