#pragma once
// The dowel-type fastener joint inputs: the tab "Łącznik" (fastener kind, diameter and
// length, bolt class, joint type and its variant with a picture), the tab "Charakterystyka
// złącza" (thicknesses, force angles, the second member's timber, the steel plate) and
// the enabling of the conditions on "Warunki środowiskowe".

#include <memory>

#include <QString>

#include "ui/app/pages/InputPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QWidget;

class TFastenerPage : public InputPage {
public:
    TFastenerPage(InputHost& Host, Timber03150Service& Timber, QWidget& Root);

    // The tabs "Łącznik" (with the timber of the joint's members) and "Charakterystyka
    // złącza"; each numeric edit declares its row (field, range, messages), and the angles
    // turn 360 into 0 before their rows run.
    void Build(TPageSlots& Slots) override;
    // Put the inputs into the two tabs (the tab widgets have a box layout).
    void BuildLacznik(QWidget* Tab);
    void BuildCharakterystyka(QWidget* Tab);
    // Once every control exists: the declared rows, the rows of the lists and the box, the
    // handlers.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindFastener; }
    // The filling of the controls (the window's updating flag is set).
    void Fill() override;

    int FastenerKindCode() const;
    void FillFastenerDiameters();
    void FillFastenerLengths();
    void UpdateConnectorPages();

    // Handlers.
    void LacznikTyp1Change();
    void d2Change();
    void d2aChange();
    void l1Change();
    // False when the text was refused (the message was shown, the focus goes back).
    bool l1Exit();
    void ZlaczeDrewno_Drewno_Typ0Click();
    void ZlaczeStal_Drewno_Typ0Click();
    void typ_drewna2Change();
    void klasa_drewna2Change();

    // The bitmap name a joint picture shows ("ZSD_12" and the like).
    static QString JointBitmapName(int Picture, int Kind, int Variant);

private:
    void StoreChosenDiameter();
    void StoreLengthFromText();
    void ShowJointPictures();
    void FillMember2();

    struct Controls;

    InputHost& host_;
    Timber03150Service& timber_;
    QWidget& root_;
    std::shared_ptr<Controls> c_;      // made with the tabs
    QWidget* conditionsTab_ = nullptr; // "Warunki środowiskowe", the timber page's
};
