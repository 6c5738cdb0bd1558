/*
 * Builds the common parts of dialogs: Enter handling, a button row, number edits and an exception
 * guard. EnterMovesFocus covers the widgets that exist when it is called, so it must run after the
 * dialog is filled. The OK handler runs through Guarded, so an exception thrown while accepting
 * ends in a message box.
 */
#include "materials/ui/LoadDialogSupport.h"

#include <algorithm>
#include <exception>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

namespace {

class EnterFilter : public QObject {
public:
    explicit EnterFilter(QDialog& D) : QObject(&D), dialog_(D) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(Watched);
        // Popups such as a combo box list are windows of their own and keep their Enter, and so do
        // buttons.
        if (!w || w->window() != &dialog_ || qobject_cast<QAbstractButton*>(w)) return false;
        // The focus moves on within the dialog; the dialog never closes on Enter.
        auto* spin = qobject_cast<QAbstractSpinBox*>(w);
        // Typed text is taken over before the focus leaves, so handlers of the focus change see
        // the new value.
        if (spin) spin->interpretText();
        // sendEvent delivers at once, so the event can live on the stack. The Tab passes this same
        // filter, which lets it through.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
        return true;
    }

private:
    QDialog& dialog_;
};

}  // namespace

void EnterMovesFocus(QDialog& Dialog) {
    auto* filter = new EnterFilter(Dialog);
    Dialog.installEventFilter(filter);
    for (QWidget* w : Dialog.findChildren<QWidget*>()) w->installEventFilter(filter);
}

TDialogButtons MakeDialogButtons(QDialog& Dialog) {
    // The row belongs to the dialog but is in no layout yet; the caller places it.
    auto* row = new QWidget(&Dialog);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), row);
    ok->setObjectName("OKBtn");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one.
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
    QObject::connect(ok, &QPushButton::clicked, &Dialog, [&Dialog] { Guarded([&] { Dialog.accept(); }); });
    QObject::connect(cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    return {ok, cancel, help, row};
}

void Guarded(const std::function<void()>& F) {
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
                                 const QString& MinMessage, const QString& MaxMessage) {
    TSpinSpeedRealEdit* e = nullptr;
    switch (Kind) {
    case TSpinSpeedRealEdit::Kind::Real: e = new TRealEdit(Parent); break;
    case TSpinSpeedRealEdit::Kind::SpinReal: e = new TSpinRealEdit(Parent); break;
    case TSpinSpeedRealEdit::Kind::SpeedReal: e = new TSpeedRealEdit(Parent); break;
    default: e = new TSpinSpeedRealEdit(Parent); break;
    }
    e->setObjectName(QString::fromLatin1(Name));
    // With 2 decimals the pattern is "0.00"; with 0 or fewer it is "0".
    const auto number = [Decimals](double V) {
        return QString::fromStdString(FormatFloat(Decimals > 0 ? "0." + std::string(std::size_t(Decimals), '0') : "0", V));
    };
    e->SetRange(Min, Max,
                MinMessage.isEmpty() ? QStringLiteral("Wartość nie może być mniejsza od ") + number(Min) + '.' : MinMessage,
                MaxMessage.isEmpty() ? QStringLiteral("Wartość nie może być większa od ") + number(Max) + '.' : MaxMessage);
    e->SetPrecision(Decimals);
    e->SetIncrement(Step);
    // Starts at 0 if the range holds it, else at Min: -5 to 10 gives 0, 2 to 10 gives 2, and -10
    // to -3 gives -10.
    e->SetValue(std::max(Min, 0.0) <= Max ? std::max(Min, 0.0) : Min);
    return e;
}

void DetachChildren(QObject& Owner) {
    // The search is recursive, so nested controls are cut off too. Links among the children
    // themselves stay.
    for (QObject* c : Owner.findChildren<QObject*>()) {
        c->disconnect(&Owner);
        c->removeEventFilter(&Owner);
    }
}
