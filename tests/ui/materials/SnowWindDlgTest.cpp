// The snow and wind windows: the engine's loads for the chosen case, the altitude edit's
// enabling, the zone lists kept in step, OK and Cancel, the absent zone map.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/text/FakeMessageBox.h"

#include "materials/loaddefs/LoadLibrary.h"
#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"
#include "ui/materials/FakeLoadLibrary.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"
#include "ui/materials/WindowTestSupport.h"

#include "project/ProgramPaths.h"

#include "ui/controls/RealEdit.h"

namespace {

// Drives the snow and wind load windows through their named child widgets and compares what they
// calculate with direct calls of the engine's load functions. A test fills the window's public
// fields and calls show(), which puts them into the widgets; accept() carries the widgets back
// into the fields, while reject() leaves the fields as they were. Results are therefore read after
// accept(). The fixture's loader offers no libraries, so the map button ends in the recorded
// message box; the map test brings its own loader with a map.
struct SnowWind : ::testing::Test {
    AbsentLibraries absent;
    // The bridge is built from absent, so absent must stay declared above it: members are
    // initialised in the order of declaration.
    LoadLibraryBridge bridge{absent};
    // The first folder is the one that turns up in the message about the missing map library.
    FixedProgramPaths paths{"/opt/tarnik", "/tmp/user", "/tmp"};
    FakeMessageBox box;
};

} // namespace

TEST_F(SnowWind, SnowWindowGivesTheEnginesLoadsOfTheConfirmedCase)
{
    TNormaSniegowa w(bridge, paths);
    w.RoofAngle = 35;
    w.Altitude = 420;
    w.CasePN80 = {3, 0}; // zone IV: the altitude counts
    w.CaseAz1 = {2, 1};
    w.show();
    EXPECT_EQ(Child<QLabel>(w, "kat1")->text(), QString::fromUtf8("35,0 stopni"));
    EXPECT_TRUE(Child<TSpinSpeedRealEdit>(w, "H1")->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(w, "nieogrzewany1")->isVisibleTo(&w));
    Child<QCheckBox>(w, "nieogrzewany1")->setChecked(true);
    w.accept();
    // CasePN80 was given with the flag at 0; the ticked nieogrzewany1 box turns it to 1 on
    // accept().
    EXPECT_EQ(w.CasePN80.Flag, 1);
    EXPECT_FALSE(w.Amendment);
    EXPECT_DOUBLE_EQ(w.GammaF, 1.4);
    EXPECT_DOUBLE_EQ(w.Altitude, 420);
    EXPECT_EQ(w.CaseAz1.Zone, 2); // both cases come back
    const TLoadResult skl = w.ObliczSkl(), skp = w.ObliczSkp();
    ASSERT_TRUE(skl.Ok() && skp.Ok());
    // The expected value comes from the engine itself, so this checks that zone, flag, angle and
    // altitude are handed over correctly, not the load formula.
    EXPECT_DOUBLE_EQ(skl.Value, ObcSniegPN80(3, true, 35, 420).Value);
    EXPECT_DOUBLE_EQ(skp.Value, ObcSniegPN80b(3, true, 35, 420).Value);

    // Az1: zones 2 and 4 disable the altitude; the factor follows only on OK.
    w.Amendment = true;
    w.show();
    auto* zone = Child<QComboBox>(w, "strefa2");
    // The list index is the zone number less one: indices 1 and 3 are zones 2 and 4, where z % 2
    // is 1 and the altitude edit must be off.
    for (int z = 0; z < 5; ++z) {
        zone->setCurrentIndex(z);
        EXPECT_EQ(Child<TSpinSpeedRealEdit>(w, "H1")->isEnabled(), z % 2 == 0) << z;
    }
    zone->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(w.GammaF, 1.4);
    w.accept();
    EXPECT_DOUBLE_EQ(w.GammaF, 1.5);
    // Zone 0 comes from the list, but the flag is still the 1 that CaseAz1 was given at the start.
    EXPECT_DOUBLE_EQ(w.ObliczSkl().Value, ObcSniegAz1(0, true, 35, 420).Value);
}

TEST_F(SnowWind, SnowAltitudeMarkerCancelAndTheAbsentZoneMap)
{
    TNormaSniegowa w(bridge, paths);
    // An altitude of -1 means automatic: the window ticks auto1 and shows the marker itself in the
    // edit.
    w.Altitude = -1;
    w.CasePN80 = {1, 0};
    w.show();
    EXPECT_TRUE(Child<QCheckBox>(w, "auto1")->isChecked());
    EXPECT_EQ(Child<TSpinSpeedRealEdit>(w, "H1")->text(), "-1");
    EXPECT_FALSE(Child<TSpinSpeedRealEdit>(w, "H1")->isEnabled()); // zone II
    // These two changes give Cancel something to discard: after reject() the zone is still 1 and
    // the altitude still -1.
    Child<QComboBox>(w, "strefa1")->setCurrentIndex(3);
    Child<QCheckBox>(w, "auto1")->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(w, "mapa1"), Qt::LeftButton);
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Nie można uruchomić tej funkcji!");
    EXPECT_EQ(box.Last().Content,
              "Nie znaleziono biblioteki /opt/tarnik/Zornav.dll.  Proszę skontaktować się z "
              "dystrybutorem programu!");
    EXPECT_EQ(Child<QComboBox>(w, "strefa1")->currentIndex(), 3);
    w.reject();
    EXPECT_DOUBLE_EQ(w.Altitude, -1);
    EXPECT_EQ(w.CasePN80.Zone, 1);
    EXPECT_FALSE(w.AutoChange);
}

TEST_F(SnowWind, WindZoneListsFollowEachOtherAndBothCasesShareTheRest)
{
    TNormaWiatrowa w(bridge, paths);
    w.RoofAngle = 12.5;
    w.Altitude = 380;
    w.Amendment = true;
    // The two cases get different heights, 8.5 and 3.0, so the value in z1 shows which case filled
    // the shared widgets.
    w.CaseAz1 = {0, 1, 1, {}};
    w.CaseAz1.Z = 8.5;
    w.CasePN77 = {0, 1, 0, {}};
    w.CasePN77.Z = 3.0;
    w.show();
    EXPECT_EQ(Child<QLabel>(w, "kat1")->text(), QString::fromUtf8("12,5 stopni"));
    EXPECT_DOUBLE_EQ(Child<TSpinSpeedRealEdit>(w, "z1")->Value(), 8.5); // from the chosen case
    auto* az1 = Child<QComboBox>(w, "strefa2");
    auto* pn77 = Child<QComboBox>(w, "strefa1");
    EXPECT_FALSE(Child<TSpinSpeedRealEdit>(w, "H1")->isEnabled()); // Az1 zone II
    az1->setCurrentIndex(4);                                       // "granica I i III"
    EXPECT_EQ(pn77->currentText(), "III");
    EXPECT_TRUE(Child<TSpinSpeedRealEdit>(w, "H1")->isEnabled());
    Child<QComboBox>(w, "norma1")->setCurrentIndex(0);
    pn77->setCurrentIndex(3); // "IIb"
    EXPECT_EQ(az1->currentText(), "II");
    EXPECT_FALSE(Child<TSpinSpeedRealEdit>(w, "H1")->isEnabled()); // PN-77: only zone III
    pn77->setCurrentIndex(4);
    EXPECT_TRUE(Child<TSpinSpeedRealEdit>(w, "H1")->isEnabled());
    Child<QComboBox>(w, "ustroj1")->setCurrentIndex(1);
    Child<QComboBox>(w, "teren1")->setCurrentIndex(2);
    w.accept();
    EXPECT_FALSE(w.Amendment);
    EXPECT_DOUBLE_EQ(w.GammaF, 1.3);
    EXPECT_EQ(w.CasePN77.Zone, 4);
    // The zone lists are not exact inverses: index 4 of the Az1 list selected "III" in the PN-77
    // list, but picking "III" there, index 4, leads back to Az1 index 2.
    EXPECT_EQ(w.CaseAz1.Zone, 2);
    for (const TWindParams* c : {&w.CasePN77, &w.CaseAz1}) {
        EXPECT_EQ(c->RoofType, 1);
        EXPECT_EQ(c->Terrain, 2);
        EXPECT_DOUBLE_EQ(c->Z, 8.5);
    }
    // The arguments are roof type 1, zone index 4, terrain 2, altitude 380, height 8.5 and roof
    // angle 12.5, as the fields stand after OK.
    EXPECT_DOUBLE_EQ(w.ObliczPklI().Value, ObcWiatrPklI(1, 4, 2, 380, 8.5, 12.5).Value);
    EXPECT_DOUBLE_EQ(w.ObliczPklII().Value, ObcWiatrPklII(1, 4, 2, 380, 8.5, 12.5).Value);
    EXPECT_DOUBLE_EQ(w.ObliczPkp().Value, ObcWiatrPkp(1, 4, 2, 380, 8.5, 12.5).Value);

    // Cancel keeps the fields; the map reports the missing library.
    w.show();
    Child<QComboBox>(w, "teren1")->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>(w, "mapa1"), Qt::LeftButton);
    EXPECT_EQ(box.Count(), 1u);
    w.reject();
    EXPECT_EQ(w.CasePN77.Terrain, 2);
}

TEST_F(SnowWind, ZoneMapPicksTheZoneAndTheWindMapKeepsItsPlace)
{
    // The loader and its bridge are declared before the windows that use them, so they are
    // destroyed after those windows.
    FakeLibraryLoader loader;
    loader.Map.Present = true;
    LoadLibraryBridge withMap(loader);
    TNormaSniegowa snow(withMap, paths);
    snow.Amendment = true;
    snow.CaseAz1 = {1, 0};
    snow.show();
    // The map counts zones from 1 and the list from 0, so zone 5 selects index 4.
    loader.Map.Zone = 5;
    QTest::mouseClick(Child<QPushButton>(snow, "mapa2"), Qt::LeftButton);
    EXPECT_EQ(loader.Map.KindSeen, 2);
    EXPECT_EQ(loader.Map.ZoneSeen, 2); // list index + 1
    EXPECT_EQ(loader.Map.LeftSeen, -1);
    EXPECT_EQ(Child<QComboBox>(snow, "strefa2")->currentIndex(), 4);
    EXPECT_TRUE(Child<TSpinSpeedRealEdit>(snow, "H1")->isEnabled()); // zone 5 uses the altitude
    loader.Map.Zone = 9;                                             // outside the list: ignored
    QTest::mouseClick(Child<QPushButton>(snow, "mapa2"), Qt::LeftButton);
    EXPECT_EQ(Child<QComboBox>(snow, "strefa2")->currentIndex(), 4);
    snow.reject();

    TNormaWiatrowa wind(withMap, paths);
    wind.Amendment = false;
    wind.show();
    loader.Map.Zone = 4; // "IIb"
    QTest::mouseClick(Child<QPushButton>(wind, "mapa1"), Qt::LeftButton);
    EXPECT_EQ(loader.Map.KindSeen, 3);
    EXPECT_EQ(Child<QComboBox>(wind, "strefa1")->currentText(), "IIb");
    EXPECT_EQ(Child<QComboBox>(wind, "strefa2")->currentText(), "II");
    // The first opening of a map passes -1 as its left edge, as the snow window showed; this
    // second click must pass the place the previous opening gave back.
    QTest::mouseClick(Child<QPushButton>(wind, "mapa1"), Qt::LeftButton);
    EXPECT_EQ(loader.Map.LeftSeen, 120); // where the user left it
    EXPECT_EQ(box.Count(), 0u);
}

TEST_F(SnowWind, Gallery)
{
    TNormaSniegowa s(bridge, paths);
    s.RoofAngle = 35;
    s.CasePN80 = {3, 0};
    s.Altitude = 420;
    s.show();
    SaveToGallery(s, "loads", "snow");
    TNormaWiatrowa w(bridge, paths);
    w.RoofAngle = 35;
    w.show();
    SaveToGallery(w, "loads", "wind");
}
