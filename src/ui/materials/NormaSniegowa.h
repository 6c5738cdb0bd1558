#pragma once
// The snow window "Obciążenie śniegiem - dachy dwuspadowe": the standard (PN-80/B-02010
// or its amendment Az1), the zone (also from the zone map), the altitude and the
// standard's flag; the loads of the two slopes of a duo-pitch roof at the caller's angle.
//
//   snow.RoofAngle = alpha; snow.Altitude = H; snow.AutoChange = auto;
//   snow.Amendment = az1; snow.CasePN80 = pn80; snow.CaseAz1 = caseAz1;
//   if (snow.exec() == QDialog::Accepted) {
//       ... take the fields back; S_kl = snow.ObliczSkl(), S_kp = snow.ObliczSkp()
//   }
//
// ObliczSkl and ObliczSkp read the controls as they stand (so after OK they give the
// confirmed choice) and answer the engine's snow load, or its error for inputs it refuses.
// Cancel leaves every public field as the caller set it. The zone map goes through the
// zone-map library (absent here: its missing-library message).

#include <cstdint>

#include <QDialog>

#include "model/record/SubRecords.h"

#include "materials/loads/LoadResult.h"

class LoadLibraryBridge;
class ProgramPaths;
class QCheckBox;
class QComboBox;
class TSpinSpeedRealEdit;
class QLabel;
class QStackedWidget;

class TNormaSniegowa : public QDialog {
    Q_OBJECT
public:
    TNormaSniegowa(LoadLibraryBridge& Bridge, const ProgramPaths& Paths, QWidget* Parent = nullptr);
    ~TNormaSniegowa() override;

    double RoofAngle = 0;    // in, degrees
    double Altitude = 0;     // in/out, m; -1 switches the automatic-change box on
    bool AutoChange = false; // in/out
    bool Amendment = false;  // in/out: true PN-80/B-02010/Az1
    TSnowParams CasePN80{};  // in/out: zone 0..3, unheated roof
    TSnowParams CaseAz1{};   // in/out: zone 0..4, lower object
    double GammaF = 1.4;     // out: 1.5 Az1, 1.4 PN-80/B-02010

    TLoadResult ObliczSkl() const;
    TLoadResult ObliczSkp() const;

    void accept() override;

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Layout();
    void UpdateAltitude();
    void ShowMap();

    LoadLibraryBridge& bridge_;
    const ProgramPaths& paths_;
    QComboBox* standard_;
    QLabel* angle_;
    QStackedWidget* zones_;
    QComboBox* zonePN80_;
    QComboBox* zoneAz1_;
    QLabel* altitudeLabel_;
    TSpinSpeedRealEdit* altitude_;
    QCheckBox* unheated_;
    QCheckBox* lower_;
    QCheckBox* auto_;
};
