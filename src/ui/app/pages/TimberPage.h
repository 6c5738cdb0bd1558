#pragma once
// The timber and service-condition inputs: the tab "Drewno" (timber type, class, service
// class, strength increase), the tab "Warunki środowiskowe" (service and load-duration
// class of the fastener joint), the sixteen load-duration pickers wherever they stand,
// the timber lists of the fastener pages and the switch of every timber-size edit
// between sawn and glued laminated sizes.

#include <array>
#include <string>
#include <vector>

#include <QString>

#include "ui/app/pages/InputPage.h"

class QComboBox;
class QLabel;
class QWidget;
class TTimberEdit;
class Timber03150Service;

class TTimberPage : public InputPage {
public:
    TTimberPage(InputHost& Host, Timber03150Service& Timber, QWidget& Root);

    // The tabs "Drewno" and "Warunki środowiskowe".
    void Build(TPageSlots& Slots) override;
    // The contents of the tabs.
    QWidget* BuildDrewnoTab();
    QWidget* BuildWarunkiTab();
    // A timber-type and a class list of a fastener page.
    static QComboBox* MakeTypeCombo(const QString& Name, QWidget* Parent);
    static QComboBox* MakeClassCombo(const QString& Name, QWidget* Parent);
    // Load-duration picker "Klasa_obciazenia" + N.
    static QComboBox* MakeDurationPicker(int N, QWidget* Parent);
    // The description label of the duration class on the column page.
    static QLabel* MakeDescriptionLabel(const QString& Name, QWidget* Parent);

    // Once the pages of the start exist: the handlers and the binder's rows of this page.
    void Bind(InputBinder& Binder) override;
    // The lists of a page built later join those of every page.
    void PageAdded() override;

    // The filling of this page's controls (the window's updating flag is set).
    void Fill() override;
    void FillTimberLists();
    void UpdateTimberEdits();

    // Handlers.
    void TypeChanged(QComboBox* Changed);
    void ClassChanged(QComboBox* Changed);
    void ServiceClassChanged(QComboBox* Changed);
    void DurationChanged(QComboBox* Changed);

    static QString ServiceClassText(int Index);
    static QString DurationClassText(int Index);

private:
    QComboBox* Combo(const char* Name) const;
    void FindLists();
    void ShowServiceDescriptions();
    void ShowDurationDescriptions();

    InputHost& host_;
    Timber03150Service& timber_;
    QWidget& root_;
    // Every page's lists and labels of the timber, found once when binding.
    std::array<QComboBox*, 4> types_{}, classes_{}; // in the order of the name lists below
    std::vector<QComboBox*> services_, durations_;
    std::vector<QLabel*> serviceLabels_, durationLabels_;
    std::vector<TTimberEdit*> timberEdits_;
};

// The four type lists and the four class lists that show the element's timber.
extern const std::array<const char*, 4> kTimberTypeCombos;
extern const std::array<const char*, 4> kTimberClassCombos;
