#pragma once
// The print set-up window "Drukuj" / "Wstaw do edytora": the header texts, the page
// numbering, the print range (which elements, which sections), the comment and its
// placement, the printer; and its advanced window with the drawing sizes of each kind.
//
//   TBeginPrint2 w(lib, store);
//   w.FPrintParams = elements[0].PrintParams;  w.FChanged = modified;  w.FMode = 0;
//   w.SetComment(comments);
//   const int r = w.exec();   // QDialog::Accepted print, kZamknijResult keep, else nothing
//   if (r != QDialog::Rejected) { elements[0].PrintParams = w.FPrintParams; ... }

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "model/record/PrintParams.h"

#include "render/pages/PrintSettings.h"
#include "ui/report/ReroraLibrary.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QComboBox;
class SettingsStore;

// The modal result of "Zamknij": keep the edited parameters, print nothing.
constexpr int kZamknijResult = 6;

class TBeginPrintAdv : public QDialog {
    Q_OBJECT
public:
    TBeginPrintAdv(SettingsStore& Store, QWidget* Parent = nullptr);
    TDrawingLayout FLayout{};

    void FormShow();
    void BitBtn1Click(); // OK
    void BitBtn2Click(); // "Domyślnie..."

protected:
    void showEvent(QShowEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;

private:
    void StoreEdits();
    SettingsStore& store_;
    QDoubleSpinBox* x_[8] = {};
    QDoubleSpinBox* y_[8] = {};
};

class TBeginPrint2 : public QDialog {
    Q_OBJECT
public:
    TBeginPrint2(ReroraLibrary& Lib, SettingsStore& Store, QWidget* Parent = nullptr);

    TParametryWydruku FPrintParams{};
    bool FChanged = false;
    int FMode = 0; // 0 print, 1 insertion into the word processor

    void SetComment(const std::vector<std::string>& Lines);
    std::vector<std::string> Comment() const;

    // "Podgląd": the caller shows the preview of these parameters and answers whether it
    // asked to print.
    std::function<bool(const TParametryWydruku&)> OnPreview;

    void FormShow();
    void OKBtnClick();
    void Button3Click(); // "Ustawienia"
    void Button2Click(); // "Opcje zaawansowane"
    void Button5Click(); // "Podgląd"

    TBeginPrintAdv& Advanced() { return *adv_; }

protected:
    void showEvent(QShowEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;

private:
    void ApplyHeaderVisibility();
    void BuildTree();
    void TreeChecked(QTreeWidgetItem* Item);
    void TakeTree();

    ReroraLibrary& lib_;
    SettingsStore& store_;
    TCommonHeaderParams header_;
    TDialogPos printDlgPos_, wordDlgPos_;
    bool building_ = false;
    TBeginPrintAdv* adv_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLineEdit *autor_ = nullptr, *tytul_ = nullptr, *obiekt_ = nullptr, *nr_ = nullptr;
    QLabel *obiektLabel_ = nullptr, *nrLabel_ = nullptr, *ilStrLabel_ = nullptr;
    QSpinBox *ilStr_ = nullptr, *str_ = nullptr;
    QComboBox* printers_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QRadioButton *none_ = nullptr, *before_ = nullptr, *after_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton *button3_ = nullptr, *button5_ = nullptr;
    std::string shownAuthor_, shownTitle_;
    int shownFirst_ = 0, shownCount_ = 0;
};
