#pragma once
// The main window with scripted dialogs: the element dialog answers with the names it is
// given (OK after each until one is taken), the manager and the other dialogs run what
// the test tells them.

#include <deque>
#include <functional>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/app/dialogs/AddPosDlg.h"
#include "ui/app/dialogs/TabManeagerDlg.h"

#include "AppFixture.h"

class CommandsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        win_->DialogRunner = [this](QDialog& d) { return Run(d); };
    }

    // What the element dialog showed, each time it ran.
    struct Seen {
        QString Caption, Name, Memo;
        bool KindEnabled = true;
        QString Kind;
    };

    // The next element dialog: tries Names in turn; Kind (list index, -1 keeps) and Memo
    // are set before the first try. Cancel when no name is accepted.
    void AnswerElementDialog(std::vector<QString> Names, int Kind = -1, QString Memo = {})
    {
        elementAnswers_.push_back({std::move(Names), Kind, std::move(Memo)});
    }
    // The next manager: Script runs on it, then OK (true) or Cancel.
    void AnswerManager(std::function<bool(TTabManeagerDlg&)> Script)
    {
        managerAnswers_.push_back(std::move(Script));
    }
    // Any other dialog.
    void AnswerOther(std::function<int(QDialog&)> Script)
    {
        otherAnswers_.push_back(std::move(Script));
    }

    // A new element by the add command.
    void AddElement(const QString& Name, int KindListIndex)
    {
        AnswerElementDialog({Name}, KindListIndex);
        win_->ToolButton7Click();
    }

    std::vector<Seen> seen_;

private:
    struct ElementAnswer {
        std::vector<QString> Names;
        int Kind;
        QString Memo;
    };

    int Run(QDialog& D)
    {
        if (auto* e = qobject_cast<TAddPosDlg*>(&D)) return RunElement(*e);
        if (auto* m = qobject_cast<TTabManeagerDlg*>(&D)) {
            if (managerAnswers_.empty()) return QDialog::Rejected;
            auto script = std::move(managerAnswers_.front());
            managerAnswers_.pop_front();
            if (!script(*m)) return QDialog::Rejected;
            m->findChild<QPushButton*>("BitBtn2")->click();
            return m->result();
        }
        if (otherAnswers_.empty()) return QDialog::Rejected;
        auto script = std::move(otherAnswers_.front());
        otherAnswers_.pop_front();
        return script(D);
    }

    int RunElement(TAddPosDlg& D)
    {
        auto* name = D.findChild<QLineEdit*>("Name1");
        auto* memo = D.findChild<QPlainTextEdit*>("Memo1");
        seen_.push_back({D.windowTitle(), name->text(), memo->toPlainText(),
                         D.KindList()->isEnabled(), D.KindList()->currentText()});
        if (elementAnswers_.empty()) return QDialog::Rejected;
        ElementAnswer a = std::move(elementAnswers_.front());
        elementAnswers_.pop_front();
        if (a.Kind >= 0) D.KindList()->setCurrentIndex(a.Kind);
        if (!a.Memo.isNull()) memo->setPlainText(a.Memo);
        for (const QString& n : a.Names) {
            name->setText(n);
            D.setResult(0);
            D.findChild<QPushButton*>("Button1")->click();
            if (D.result() == QDialog::Accepted) return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }

    std::deque<ElementAnswer> elementAnswers_;
    std::deque<std::function<bool(TTabManeagerDlg&)>> managerAnswers_;
    std::deque<std::function<int(QDialog&)>> otherAnswers_;
};
