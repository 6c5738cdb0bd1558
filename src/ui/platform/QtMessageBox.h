#pragma once
// The program's message box: a QMessageBox with the kind's title and icon, the
// instruction as its text, the content below it, and the Polish buttons left to right in
// the order of MessageButtons(). Escape answers Cancel, or OK when the set has OK but no
// Cancel; closing the window answers Cancel. Texts are shown as plain text.

#include <QPointer>
#include <QWidget>

#include "model/text/MessageBox.h"

class QtMessageBox final : public MessageBox {
public:
    // Owner: the window the box is centred on; without one, the active window.
    explicit QtMessageBox(QWidget* Owner = nullptr) : owner_(Owner) {}

    void SetOwner(QWidget* Owner) { owner_ = Owner; }

    int Show(const MessageRequest& Request) override;

private:
    QPointer<QWidget> owner_;
};
