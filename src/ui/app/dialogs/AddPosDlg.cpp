/*
 * Lets the user enter an element's name, kind and description. The caller sets the public fields
 * and the taken names first; showing the dialog copies the fields into the controls, and accept
 * copies them back before it tests the name. The kind is not copied: it stays in the combo box
 * that KindList returns.
 */
#include "ui/app/dialogs/AddPosDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"

#include "ui/controls/DialogButtons.h"
#include "ui/platform/QtText.h"

// The first line is kept even when empty, later empty ones drop out: lines A, empty, B become A
// and B.
std::string JoinDescriptionLines(const QString& MemoText)
{
    const QStringList lines = MemoText.split(QLatin1Char('\n'));
    QString out = lines.value(0);
    for (int i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) out += QStringLiteral("\r\n") + lines[i];
    return FromQt(out);
}

TAddPosDlg::TAddPosDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("AddPosDlg"));
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name1_ = new QLineEdit(this);
    name1_->setObjectName(QStringLiteral("Name1"));
    name1_->setMaxLength(255);
    form->addRow(QStringLiteral("Nazwa"), name1_);
    tryb1_ = new QComboBox(this);
    tryb1_->setObjectName(QStringLiteral("tryb1"));
    form->addRow(QStringLiteral("Opcja obliczeń"), tryb1_);
    v->addLayout(form);
    v->addWidget(new QLabel(QStringLiteral("Opis"), this));
    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Enter is needed for new lines here, so Tab is the key that leaves the memo.
    memo1_->setTabChangesFocus(true);
    v->addWidget(memo1_, 1);
    v->addWidget(MakeOkCancel(*this, "Button1", "Button2").Box);
    name1_->installEventFilter(this);
    tryb1_->installEventFilter(this);
    resize(420, 280);
}

void TAddPosDlg::FormShow()
{
    confirmed_ = false;
    name1_->setText(ToQt(FName));
    // The memo works with single line feeds; JoinDescriptionLines restores the CR LF pairs on
    // accepting.
    memo1_->setPlainText(ToQt(FDescription).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setWindowTitle(FNewElement ? QStringLiteral("Nowy element")
                               : QStringLiteral("Edytuj istniejący element"));
}

void TAddPosDlg::showEvent(QShowEvent* Event)
{
    // Each showing starts from the fields again, so typed text that accept has not taken over is
    // lost.
    FormShow();
    QDialog::showEvent(Event);
    name1_->setFocus();
}

void TAddPosDlg::accept()
{
    FDescription = JoinDescriptionLines(memo1_->toPlainText());
    FName = FromQt(name1_->text());
    confirmed_ = true;
    if (FName.empty()) {
        TaskMessageDlg("Nie wprowadzono żadnej nazwy!", "Proszę wprowadzić jakąś nazwę.", mkError,
                       mbOK);
        confirmed_ = false;
        return;
    }
    // With "Belka" taken, "BELKA" is refused as well. For a rename the list must leave out the
    // element's own present name, or keeping it would be refused.
    if (taken_.contains(ToQt(FName), Qt::CaseInsensitive)) {
        TaskMessageDlg("Wprowadzona nazwa już istnieje!", "Proszę wprowadzić inna nazwę.", mkError,
                       mbOK);
        confirmed_ = false;
        return;
    }
    QDialog::accept();
}

bool TAddPosDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    // Enter moves on to the next control; in the memo it starts a new line.
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            // Swallowed here, because a QDialog may otherwise answer Enter by pressing its default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
