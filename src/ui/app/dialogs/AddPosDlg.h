#pragma once
// TAddPosDlg: the element dialog of add, copy and rename. It refuses an empty name and a
// name that another element already has (in any letter case) and then stays open.

#include <string>

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TAddPosDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAddPosDlg(QWidget* Parent = nullptr);

    std::string FName;
    std::string FDescription; // lines joined by CR LF
    bool FNewElement = true;

    // The names the element may not take (ComboBox1 of the dialog).
    void SetTakenNames(const QStringList& Names) { taken_ = Names; }
    // The kind list: the main window's entries, one of them chosen.
    QComboBox* KindList() const { return tryb1_; }

    // Fills the controls from the fields (what showing the window does).
    void FormShow();
    void accept() override;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLineEdit* name1_;
    QComboBox* tryb1_;
    QPlainTextEdit* memo1_;
    QStringList taken_;
    bool confirmed_ = false;
};

// The description's lines from the memo's text: the first line, then each further line
// that is not empty, joined by CR LF.
std::string JoinDescriptionLines(const QString& MemoText);
