#pragma once
// TWelcomeDlg, "Witamy": the window shown once at start, from which the user starts a new
// project, opens one of the two example projects or opens the help.

#include <functional>
#include <vector>

#include <QDialog>

class QCheckBox;
class QLabel;
class QToolButton;

class TWelcomeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWelcomeDlg(QWidget* Parent = nullptr);

    // What the rows do (the main window's commands).
    std::function<void()> OnNewProject;
    std::function<void(int)> OnOpenExample;
    std::function<void()> OnShowHelp;

    bool DontShowAgain() const;
    void SetDontShowAgain(bool On);

    // The row actions.
    void SpeedButton4Click(); // new project: the window closes first
    void SpeedButton1Click(); // example 1: opened, then the window closes
    void SpeedButton2Click(); // example 2
    void Label6Click();       // the help; the window stays

    // Hover: the labels of the row with Tag turn blue, every other label black (0: none).
    void Highlight(int Tag);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    // The action of the row with Tag (10 to 13); nothing for any other tag.
    void RowClick(int Tag);

    QCheckBox* check_;
    std::vector<QToolButton*> iconButtons_; // their pictures still to draw
};
