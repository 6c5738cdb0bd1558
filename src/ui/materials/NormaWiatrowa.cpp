/*
 * Lets the user choose the inputs of a roof's wind load under one of two standards and computes
 * three loads from them. Fields go into the controls in showEvent and come back in accept; the
 * calculations read the controls and the RoofAngle field. Each standard has its own zone list, and
 * a change in one list moves the other through a conversion, with syncing_ stopping the echo.
 * Structure, terrain, altitude and height have one control each, used for both standards.
 */
#include "ui/materials/NormaWiatrowa.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "materials/loaddefs/LoadLibrary.h"
#include "materials/loads/LoadInputs.h"
#include "materials/loads/WindLoad.h"
#include "ui/materials/LoadDialogSupport.h"
#include "ui/materials/MaterialText.h"

#include "project/ProgramPaths.h"

namespace {

// The position of an item is the code stored in the case fields and passed to the engine, so "IIa"
// in the PN-77 list is 2. Reordering the items would change the meaning of stored values.
QComboBox* List(const char* Name, std::initializer_list<const char*> Items, QWidget* Parent)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(Name);
    for (const char* i : Items) c->addItem(QString::fromUtf8(i));
    return c;
}

// Keeps a stored code from leaving the box empty: code 5 in a five-item zone list selects item 0.
int Index(const QComboBox& C, int Code) { return Code >= 0 && Code < C.count() ? Code : 0; }

// The shortest general form of a number with the program's separator.
std::string General(double X) { return ToLocaleDecimal(QString::number(X, 'g', 15).toStdString()); }

} // namespace

TNormaWiatrowa::TNormaWiatrowa(LoadLibraryBridge& Bridge, const ProgramPaths& Paths,
                               QWidget* Parent)
    : QDialog(Parent), bridge_(Bridge), paths_(Paths)
{
    setObjectName("TNormaWiatrowa");
    setWindowTitle(QStringLiteral("Obciążenie wiatrem"));
    auto* lay = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The row grows with the last widget of each line, so a label and its controls share one row:
    // the standard is on 0, the structure on 1, the angle on 2, the zones on 3.
    int row = 0;
    standard_ = List("norma1", {"wg PN-77/B-02011", "wg PN-B-02011:1977/Az1:2009"}, this);
    grid->addWidget(standard_, row++, 0, 1, 3);
    structure_ = List("ustroj1", {"Dach dwuspadowy  (Z1-3)", "Wiata dwuspadowa  (Z1-9)"}, this);
    grid->addWidget(new QLabel(QStringLiteral("Rodzaj ustroju:"), this), row, 0);
    grid->addWidget(structure_, row++, 1, 1, 2);
    angle_ = new QLabel(this);
    angle_->setObjectName("kat1");
    grid->addWidget(new QLabel(QStringLiteral("Kąt nachylenia połaci dachowej"), this), row, 0);
    grid->addWidget(angle_, row++, 1, 1, 2);

    zones_ = new QStackedWidget(this);
    zones_->setObjectName("Notebook1");
    zonePN77_ = List("strefa1", {"I", "II", "IIa", "IIb", "III"}, zones_);
    zoneAz1_ = List("strefa2", {"I", "II", "III", "granica I i II", "granica I i III"}, zones_);
    // The page order matches the standard box, 0 for PN-77 and 1 for Az1. The map button stays
    // outside the stack and serves both lists.
    zones_->addWidget(zonePN77_);
    zones_->addWidget(zoneAz1_);
    auto* map = new QPushButton(QStringLiteral("Mapa..."), this);
    map->setObjectName("mapa1");
    grid->addWidget(new QLabel(QStringLiteral("Strefa obciążenia wiatrem"), this), row, 0);
    grid->addWidget(zones_, row, 1);
    grid->addWidget(map, row++, 2);
    terrain_ = List("teren1", {"A", "B", "C"}, this);
    grid->addWidget(new QLabel(QStringLiteral("Rodzaj terenu"), this), row, 0);
    grid->addWidget(terrain_, row++, 1);
    altitudeLabel1_ = new QLabel(QStringLiteral("Wysokość n.p.m "), this);
    altitudeLabel2_ = new QLabel(QStringLiteral("H [m] ="), this);
    altitude_ =
        MakeRealEdit("H1", TSpinSpeedRealEdit::Kind::SpinReal, -1, kMaxAltitude, 0, 1, this);
    grid->addWidget(altitudeLabel1_, row, 0);
    grid->addWidget(altitudeLabel2_, row, 1, Qt::AlignRight);
    grid->addWidget(altitude_, row++, 2);
    height_ = MakeRealEdit("z1", TSpinSpeedRealEdit::Kind::SpinReal, 0, 500, 1, 0.5, this);
    grid->addWidget(new QLabel(QStringLiteral("Wysokość budynku "), this), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("z [m] ="), this), row, 1, Qt::AlignRight);
    grid->addWidget(height_, row++, 2);
    lay->addLayout(grid);
    auto_ = new QCheckBox(QStringLiteral("Automatyczna zmiana wartości obciążeń przy zmianie kąta"),
                          this);
    auto_->setObjectName("auto1");
    lay->addWidget(auto_);
    const TDialogButtons b = MakeDialogButtons(*this);
    lay->addWidget(b.Row);
    connect(b.Help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("normawiatrowa")); });
    connect(standard_, &QComboBox::currentIndexChanged, this, [this] { Layout(); });
    // The flag tells ZoneChanged which list moved, and so in which direction to convert.
    connect(zonePN77_, &QComboBox::currentIndexChanged, this, [this] { ZoneChanged(false); });
    connect(zoneAz1_, &QComboBox::currentIndexChanged, this, [this] { ZoneChanged(true); });
    connect(map, &QPushButton::clicked, this, [this] { Guarded([this] { ShowMap(); }); });
    // Az1 is the starting choice, as in the default of Amendment. The index moves from 0 to 1, so
    // the signal already runs Layout once.
    standard_->setCurrentIndex(1);
    structure_->setCurrentIndex(0);
    Layout();
    EnterMovesFocus(*this);
}

void TNormaWiatrowa::showEvent(QShowEvent* Event)
{
    // Setting the zone lists below emits their signals. Without the flag, loading the Az1 zone
    // would convert it back and could replace the PN-77 zone just loaded; with it, both stored
    // zones appear as the caller gave them.
    syncing_ = true;
    standard_->setCurrentIndex(Amendment ? 1 : 0);
    angle_->setText(Qs(General(RoofAngle) + " stopni"));
    auto_->setChecked(AutoChange || Altitude == -1);
    altitude_->SetValue(std::isfinite(Altitude) ? Altitude : 0);
    zonePN77_->setCurrentIndex(Index(*zonePN77_, CasePN77.Zone));
    zoneAz1_->setCurrentIndex(Index(*zoneAz1_, CaseAz1.Zone));
    // Structure, terrain and height have a single control each, so they are loaded from the case
    // of the active standard. Values in the other case that differ are not shown, and OK
    // overwrites them.
    const TWindParams& c = Amendment ? CaseAz1 : CasePN77;
    // Any roof type other than 1 shows as the duo-pitch roof.
    structure_->setCurrentIndex(c.RoofType == 1 ? 1 : 0);
    terrain_->setCurrentIndex(Index(*terrain_, c.Terrain));
    height_->SetValue(std::isfinite(double(c.Z)) ? double(c.Z) : 0);
    syncing_ = false;
    // Brings the visible zone page and the altitude controls in line with the loaded values, also
    // when no index changed and no signal came.
    Layout();
    QDialog::showEvent(Event);
}

void TNormaWiatrowa::Layout()
{
    zones_->setCurrentIndex(standard_->currentIndex() == 1 ? 1 : 0);
    UpdateAltitude();
}

void TNormaWiatrowa::UpdateAltitude()
{
    // The same altitude edit serves both standards, but each has its own rule for the zones where
    // it counts. The number stays in the edit while it is disabled.
    const bool on = standard_->currentIndex() == 1
                        ? WindAz1UsesAltitude(zoneAz1_->currentIndex())
                        : WindPN77UsesAltitude(zonePN77_->currentIndex());
    altitude_->SetEnabled(on);
    altitudeLabel1_->setEnabled(on);
    altitudeLabel2_->setEnabled(on);
}

void TNormaWiatrowa::ZoneChanged(bool FromAz1)
{
    UpdateAltitude();
    // setCurrentIndex below emits the other list's signal at once and enters this method again.
    // The nested call stops here; otherwise the reverse conversion could move the list the user
    // has just set, as two zones may convert to the same one.
    if (syncing_) return;
    syncing_ = true;
    const std::int32_t other = FromAz1 ? StrefaAz1ToPN77(zoneAz1_->currentIndex())
                                       : StrefaPN77ToAz1(zonePN77_->currentIndex());
    QComboBox* list = FromAz1 ? zonePN77_ : zoneAz1_;
    // A conversion result outside the target list leaves that list as it was.
    if (other >= 0 && other < list->count()) list->setCurrentIndex(other);
    syncing_ = false;
    // Repeated because the conversion may have changed the list of the active standard after the
    // first call.
    UpdateAltitude();
}

void TNormaWiatrowa::ShowMap()
{
    const bool az1 = standard_->currentIndex() == 1;
    QComboBox* list = az1 ? zoneAz1_ : zonePN77_;
    std::int32_t zone = list->currentIndex() + 1;
    if (!bridge_.ShowZornavDlg(static_cast<TOwnerHandle>(winId()), paths_.ProgramDir(), zone,
                               MapLeft, MapTop, az1 ? 8 : 3))
        return;
    // Only an answer within the list is taken. The change then passes through ZoneChanged, which
    // moves the other standard's list as well.
    if (zone >= 1 && zone <= list->count()) list->setCurrentIndex(zone - 1);
}

TLoadResult TNormaWiatrowa::ObliczPklI() const
{
    // The altitude is passed on even when its edit is disabled for the zone. All three
    // calculations gather the same inputs and differ only in the engine function they call.
    const double h = altitude_->Value(), z = height_->Value();
    if (standard_->currentIndex() == 1)
        return ObcWiatrAz1PklI(structure_->currentIndex(), zoneAz1_->currentIndex(),
                               terrain_->currentIndex(), h, z, RoofAngle);
    return ObcWiatrPklI(structure_->currentIndex(), zonePN77_->currentIndex(),
                        terrain_->currentIndex(), h, z, RoofAngle);
}

TLoadResult TNormaWiatrowa::ObliczPklII() const
{
    // Variant II of the load on the same slope, with the standard chosen as in ObliczPklI.
    const double h = altitude_->Value(), z = height_->Value();
    if (standard_->currentIndex() == 1)
        return ObcWiatrAz1PklII(structure_->currentIndex(), zoneAz1_->currentIndex(),
                                terrain_->currentIndex(), h, z, RoofAngle);
    return ObcWiatrPklII(structure_->currentIndex(), zonePN77_->currentIndex(),
                         terrain_->currentIndex(), h, z, RoofAngle);
}

TLoadResult TNormaWiatrowa::ObliczPkp() const
{
    const double h = altitude_->Value(), z = height_->Value();
    if (standard_->currentIndex() == 1)
        return ObcWiatrAz1Pkp(structure_->currentIndex(), zoneAz1_->currentIndex(),
                              terrain_->currentIndex(), h, z, RoofAngle);
    return ObcWiatrPkp(structure_->currentIndex(), zonePN77_->currentIndex(),
                       terrain_->currentIndex(), h, z, RoofAngle);
}

void TNormaWiatrowa::accept()
{
    Altitude = altitude_->Value();
    // Writes the shared controls into a case; only the zone comes in from outside, since each
    // standard has its own list. After OK both cases therefore agree in roof type, terrain and
    // height.
    const auto fill = [this](TWindParams& C, int Zone) {
        C.RoofType = static_cast<std::uint8_t>(structure_->currentIndex());
        C.Zone = static_cast<std::uint8_t>(Zone);
        C.Terrain = static_cast<std::uint8_t>(terrain_->currentIndex());
        C.Z = height_->Value();
    };
    fill(CasePN77, zonePN77_->currentIndex());
    fill(CaseAz1, zoneAz1_->currentIndex());
    AutoChange = auto_->isChecked();
    Amendment = standard_->currentIndex() == 1;
    // Reads Amendment, so it must follow the assignment above: Az1 gives 1.5 and PN-77 gives 1.3.
    GammaF = Amendment ? 1.5 : 1.3;
    QDialog::accept();
}

// The child widgets are still alive here; the base class deletes them only after this body has
// run.
TNormaWiatrowa::~TNormaWiatrowa() { DetachChildren(*this); }
