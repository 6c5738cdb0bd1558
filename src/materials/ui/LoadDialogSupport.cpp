#include "materials/ui/LoadDialogSupport.h"

#include <exception>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "model/text/MessageBox.h"

namespace {

class EnterFilter : public QObject {
public:
    explicit EnterFilter(QDialog& D) : QObject(&D), dialog_(D) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(Watched);
        if (!w || w->window() != &dialog_ || qobject_cast<QAbstractButton*>(w)) return false;
        // The focus moves on within the dialog; the dialog never closes on Enter.
        auto* spin = qobject_cast<QAbstractSpinBox*>(w);
        if (spin) spin->interpretText();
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
    auto* row = new QWidget(&Dialog);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), row);
    ok->setObjectName("OKBtn");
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

double ShownValue(const QDoubleSpinBox& Edit) {
    return Edit.valueFromText(Edit.textFromValue(Edit.value()));
}
