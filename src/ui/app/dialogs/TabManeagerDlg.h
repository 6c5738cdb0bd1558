#pragma once
// TTabManeagerDlg, "Menadżer elementów": the project's elements as a list that the user
// reorders, renames and deletes; OK hands the list back in its new order.

#include <functional>

#include <QDialog>

#include "model/record/ElementRec.h"

class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class SettingsStore;

class TTabManeagerDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTabManeagerDlg(SettingsStore& Settings, QWidget* Parent = nullptr);

    int FCount = 0;
    TTarnList FList;
    int FActive = 0;

    // Runs the element dialog of "Edytuj pozycję"; unset, it is shown modally.
    std::function<int(QDialog&)> DialogRunner;

    // Fills the list from FCount and FList (what showing the window does).
    void FormShow();
    void UpdateButtons();
    void MoveFirst();
    void MoveUp();
    void MoveDown();
    void MoveLast();
    void DeleteRow();
    void EditRow();
    void accept() override;

    QTreeWidget* List() const { return list_; }

protected:
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    void MoveTo(int To);
    void SetRowTexts(QTreeWidgetItem* Item, int Former, const std::string& Name, int Kind,
                     const std::string& Description);

    SettingsStore& settings_;
    QTreeWidget* list_;
    QToolButton* buttons_[6];
};
