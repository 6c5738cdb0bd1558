#pragma once
// The wind window "Obciążenie wiatrem": the standard (PN-77/B-02011 or
// PN-B-02011:1977/Az1:2009), the structure (roof or canopy), the zone (also from the zone
// map), the terrain, the altitude and the building height; the loads on the windward slope
// (variants I and II) and the leeward slope at the caller's angle.
//
//   wind.RoofAngle = alpha; wind.Altitude = H; wind.AutoChange = auto;
//   wind.Amendment = az1; wind.CasePN77 = pn77; wind.CaseAz1 = caseAz1;
//   if (wind.exec() == QDialog::Accepted) {
//       ... take the fields back; wind.ObliczPklI(), ObliczPklII(), ObliczPkp()
//   }
//
// The two zone lists always name corresponding zones. The Oblicz functions read the
// controls as they stand and answer the engine's wind load or its error. OK gives both
// cases the same structure, terrain and height. The zone map's position is kept for the
// run (MapLeft, MapTop).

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

class TNormaWiatrowa : public QDialog {
    Q_OBJECT
public:
    TNormaWiatrowa(LoadLibraryBridge& Bridge, const ProgramPaths& Paths, QWidget* Parent = nullptr);
    ~TNormaWiatrowa() override;

    double RoofAngle = 0;    // in, degrees
    double Altitude = 0;     // in/out, m; -1 switches the automatic-change box on
    bool AutoChange = false; // in/out
    bool Amendment = true;   // in/out: true PN-B-02011:1977/Az1:2009
    TWindParams CasePN77{};  // in/out: zone 0..4 "I", "II", "IIa", "IIb", "III"
    TWindParams
        CaseAz1{};       // in/out: zone 0..4 "I", "II", "III", "granica I i II", "granica I i III"
    double GammaF = 1.5; // out: 1.5 Az1, 1.3 PN-77/B-02011
    std::int32_t MapLeft = -1, MapTop = -1; // kept for the run

    TLoadResult ObliczPklI() const;
    TLoadResult ObliczPklII() const;
    TLoadResult ObliczPkp() const;

    void accept() override;

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Layout();
    void UpdateAltitude();
    void ZoneChanged(bool FromAz1);
    void ShowMap();

    LoadLibraryBridge& bridge_;
    const ProgramPaths& paths_;
    bool syncing_ = false;
    QComboBox* standard_;
    QComboBox* structure_;
    QLabel* angle_;
    QStackedWidget* zones_;
    QComboBox* zonePN77_;
    QComboBox* zoneAz1_;
    QComboBox* terrain_;
    QLabel *altitudeLabel1_, *altitudeLabel2_;
    TSpinSpeedRealEdit* altitude_;
    TSpinSpeedRealEdit* height_;
    QCheckBox* auto_;
};
