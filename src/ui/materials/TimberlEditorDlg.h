#pragma once
// The user timber class editor and its copy dialog, used by the timber classes window.
//
//   TTimberlEditorDlg ed(service, parent);
//   ed.setWindowTitle("Nowa klasa drewna użytkownika");
//   ed.NewClass = true;            // the name edit starts empty
//   ed.Record = service.getTimber03150("C14");
//   ed.TakenNames = {...};         // compared without regard to letter case
//   if (ed.exec() == QDialog::Accepted) use(ed.Record);
//
// OK refuses, with "Popraw!" and the dialog left open, an empty name, a taken name, a
// name the class file cannot hold ("@", TAB, characters outside Windows-1250) and an
// f_m,k of 0.

#include <string>
#include <vector>

#include <QDialog>

#include "materials/timber/KlasaDrewna.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class Timber03150Service;

// "Kopiuj właściwości ...": picks a built-in or user class.
class TTimberlEditorExtDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTimberlEditorExtDlg(const Timber03150Service& Service, QWidget* Parent = nullptr);

    TKlasaDrewna Record; // the chosen class after OK

    void accept() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FillClasses(int ListIndex);

    const Timber03150Service& service_;
    QComboBox* types_;   // typ_drewna1
    QComboBox* classes_; // klasa_drewna1
};

class TTimberlEditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTimberlEditorDlg(const Timber03150Service& Service, QWidget* Parent = nullptr);

    bool NewClass = true;                // true: a new class, the name edit starts empty
    TKlasaDrewna Record;                 // shown on opening, the result after OK
    std::vector<std::string> TakenNames; // the names already taken

    // The checks; closes only when they pass.
    void accept() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ShowRecord();
    void SetDerivedEnabled();
    void Derive();
    void CopyProperties();

    const Timber03150Service& service_;
    TTimberlEditorExtDlg* copy_;
    QLineEdit* name_;   // Znak1
    QComboBox* kind_;   // typ1
    QCheckBox* derive_; // przelicz1
    QDoubleSpinBox *fmk_, *ft0k_, *ft90k_, *fc0k_, *fc90k_, *fvk_;
    QDoubleSpinBox *E0mean_, *E005_, *E90mean_, *Gmean_, *qk_, *qmean_;
};
