/*
 * Lets the user choose the inputs of a roof's snow load under one of two standards and computes
 * the load of each slope from them. The public fields are copied into the controls when the window
 * is shown and written back only by accept, so the caller fills them before exec. Both standards
 * keep their own zone list and check box; the index of the standard box decides which pair is
 * visible, which list the map changes and which engine function runs. The roof angle has no
 * control and goes from its field straight into the calculation.
 */
#include "ui/materials/NormaSniegowa.h"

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
#include "materials/loads/SnowLoad.h"
#include "ui/materials/LoadDialogSupport.h"
#include "ui/materials/MaterialText.h"

#include "project/ProgramPaths.h"

namespace {

QComboBox* ZoneList(const char* Name, std::initializer_list<const char*> Items, QWidget* Parent)
{
    // The position of an item is the zone code that accept stores and the engine receives, so the
    // order of the items must not change.
    auto* c = new QComboBox(Parent);
    c->setObjectName(Name);
    for (const char* i : Items) c->addItem(QString::fromUtf8(i));
    return c;
}

QWidget* ZonePage(QComboBox* List, QPushButton* Map, QWidget* Parent)
{
    auto* page = new QWidget(Parent);
    auto* lay = new QHBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    // The layout moves the list and the button from the dialog to the page, so they show and hide
    // with it in the stack.
    lay->addWidget(new QLabel(QStringLiteral("Strefa obciążenia śniegiem"), page));
    lay->addWidget(List);
    lay->addWidget(Map);
    lay->addStretch(1);
    return page;
}

// A stored code outside the list selects the first item: code 4 in the four-item PN-80 list gives
// 0. Passed on unchecked, it would leave the box without a selection.
int Index(const QComboBox& C, int Code) { return Code >= 0 && Code < C.count() ? Code : 0; }

} // namespace

TNormaSniegowa::TNormaSniegowa(LoadLibraryBridge& Bridge, const ProgramPaths& Paths,
                               QWidget* Parent)
    : QDialog(Parent), bridge_(Bridge), paths_(Paths)
{
    setObjectName("TNormaSniegowa");
    setWindowTitle(QStringLiteral("Obciążenie śniegiem - dachy dwuspadowe"));
    auto* lay = new QVBoxLayout(this);
    standard_ = new QComboBox(this);
    standard_->setObjectName("norma1");
    standard_->addItem(QStringLiteral("wg PN-80/B-02010 / Z1-1"));
    standard_->addItem(QStringLiteral("wg PN-80/B-02010/Az1 / Z1-1"));
    lay->addWidget(standard_);

    auto* angleRow = new QHBoxLayout;
    angleRow->addWidget(new QLabel(QStringLiteral("Kąt nachylenia połaci dachowej"), this));
    angle_ = new QLabel(this);
    angle_->setObjectName("kat1");
    angleRow->addWidget(angle_);
    angleRow->addStretch(1);
    lay->addLayout(angleRow);

    zones_ = new QStackedWidget(this);
    zones_->setObjectName("Notebook1");
    zonePN80_ = ZoneList("strefa1", {"I", "II", "III", "IV"}, this);
    zoneAz1_ = ZoneList("strefa2", {"1", "2", "3", "4", "5"}, this);
    auto* map1 = new QPushButton(QStringLiteral("Mapa..."), this);
    map1->setObjectName("mapa1");
    auto* map2 = new QPushButton(QStringLiteral("Mapa..."), this);
    map2->setObjectName("mapa2");
    // Page 0 is PN-80 and page 1 is Az1, the same order as in the standard box; Layout relies on
    // it.
    zones_->addWidget(ZonePage(zonePN80_, map1, zones_));
    zones_->addWidget(ZonePage(zoneAz1_, map2, zones_));
    lay->addWidget(zones_);

    auto* hRow = new QHBoxLayout;
    altitudeLabel_ = new QLabel(this);
    altitudeLabel_->setObjectName("H_label");
    altitude_ =
        MakeRealEdit("H1", TSpinSpeedRealEdit::Kind::SpinReal, -1, kMaxAltitude, 0, 1, this);
    hRow->addWidget(altitudeLabel_);
    hRow->addWidget(altitude_);
    hRow->addStretch(1);
    lay->addLayout(hRow);

    unheated_ = new QCheckBox(
        QStringLiteral("wiata lub stropodach w budynku  nieogrzewanym i nieocieplonym"), this);
    unheated_->setObjectName("nieogrzewany1");
    lower_ = new QCheckBox(QStringLiteral("obiekt niższy niż otaczający teren albo otoczony "
                                          "wysokimi drzewami lub obiektami wyższymi"),
                           this);
    lower_->setObjectName("nizszy1");
    auto_ = new QCheckBox(QStringLiteral("Automatyczna zmiana wartości obciążeń przy zmianie kąta"),
                          this);
    auto_->setObjectName("auto1");
    lay->addWidget(unheated_);
    lay->addWidget(lower_);
    lay->addWidget(auto_);

    const TDialogButtons b = MakeDialogButtons(*this);
    lay->addWidget(b.Row);
    connect(b.Help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("normasniegowa")); });
    // These connections come after all the controls exist, because Layout and UpdateAltitude use
    // the lists, the check boxes and the altitude edit.
    connect(standard_, &QComboBox::currentIndexChanged, this, [this] { Layout(); });
    connect(zonePN80_, &QComboBox::currentIndexChanged, this, [this] { UpdateAltitude(); });
    connect(zoneAz1_, &QComboBox::currentIndexChanged, this, [this] { UpdateAltitude(); });
    // Both map buttons run the same function, which finds the list to change from the chosen
    // standard.
    connect(map1, &QPushButton::clicked, this, [this] { Guarded([this] { ShowMap(); }); });
    connect(map2, &QPushButton::clicked, this, [this] { Guarded([this] { ShowMap(); }); });
    standard_->setCurrentIndex(0);
    // Called directly because the box already stands at 0 after its first item was added, so
    // setting 0 again emits no signal.
    Layout();
    EnterMovesFocus(*this);
}

void TNormaSniegowa::showEvent(QShowEvent* Event)
{
    standard_->setCurrentIndex(Amendment ? 1 : 0);
    // Only the display is rounded to one decimal: 35.26 shows as 35.3, while the loads are
    // computed with 35.26.
    angle_->setText(Qs(FormatFloat("0.0", RoofAngle) + " stopni"));
    // An altitude of -1 ticks the box even when AutoChange is false; after OK, AutoChange is then
    // true unless the user clears the box.
    auto_->setChecked(AutoChange || Altitude == -1);
    // NaN and infinity are shown as 0, and OK then stores what the edit holds.
    altitude_->SetValue(std::isfinite(Altitude) ? Altitude : 0);
    zonePN80_->setCurrentIndex(Index(*zonePN80_, CasePN80.Zone));
    unheated_->setChecked(CasePN80.Flag != 0);
    zoneAz1_->setCurrentIndex(Index(*zoneAz1_, CaseAz1.Zone));
    lower_->setChecked(CaseAz1.Flag != 0);
    // Needed even after the index changes above: a box that already had the right index emits
    // nothing, and the page and labels would go unchecked.
    Layout();
    QDialog::showEvent(Event);
}

void TNormaSniegowa::Layout()
{
    const bool az1 = standard_->currentIndex() == 1;
    zones_->setCurrentIndex(az1 ? 1 : 0);
    // Each check box belongs to one standard. The hidden one keeps its state, and accept still
    // stores it.
    lower_->setVisible(az1);
    unheated_->setVisible(!az1);
    altitudeLabel_->setText(az1 ? QStringLiteral("Wysokość n.p.m       A [m ] =")
                                : QStringLiteral("Wysokość n.p.m       H [m ] ="));
    UpdateAltitude();
}

void TNormaSniegowa::UpdateAltitude()
{
    // Whether the altitude counts depends on the zone of the active standard only. A disabled edit
    // keeps its number, which the calculations still pass on.
    const bool az1 = standard_->currentIndex() == 1;
    altitude_->SetEnabled(az1 ? SnowAz1UsesAltitude(zoneAz1_->currentIndex())
                              : SnowPN80UsesAltitude(zonePN80_->currentIndex()));
}

void TNormaSniegowa::ShowMap()
{
    const bool az1 = standard_->currentIndex() == 1;
    QComboBox* list = az1 ? zoneAz1_ : zonePN80_;
    // The map counts zones from 1 and the list from 0: item "III" has index 2 and goes out as 3,
    // and an answer of 4 selects index 3. The window position is local here, so each call starts
    // again from -1.
    std::int32_t zone = list->currentIndex() + 1, left = -1, top = -1;
    if (!bridge_.ShowZornavDlg(static_cast<TOwnerHandle>(winId()), paths_.ProgramDir(), zone, left,
                               top, az1 ? 2 : 1))
        return;
    // An answer outside the list is ignored. A changed index also runs UpdateAltitude through its
    // signal.
    if (zone >= 1 && zone <= list->count()) list->setCurrentIndex(zone - 1);
}

TLoadResult TNormaSniegowa::ObliczSkl() const
{
    // The altitude is parsed from the text of the edit here, whereas accept takes its Value().
    const double h = StrToFloatDef0(Std(altitude_->text()));
    if (standard_->currentIndex() == 1)
        return ObcSniegAz1(zoneAz1_->currentIndex(), lower_->isChecked(), RoofAngle, h);
    return ObcSniegPN80(zonePN80_->currentIndex(), unheated_->isChecked(), RoofAngle, h);
}

TLoadResult TNormaSniegowa::ObliczSkp() const
{
    // Takes the same inputs as ObliczSkl; only the engine functions differ, the "b" variants
    // serving the other slope.
    const double h = StrToFloatDef0(Std(altitude_->text()));
    if (standard_->currentIndex() == 1)
        return ObcSniegAz1b(zoneAz1_->currentIndex(), lower_->isChecked(), RoofAngle, h);
    return ObcSniegPN80b(zonePN80_->currentIndex(), unheated_->isChecked(), RoofAngle, h);
}

void TNormaSniegowa::accept()
{
    Altitude = altitude_->Value();
    // Both cases are stored whichever standard is chosen, so the choices made for the other one
    // are still there when the window is shown again.
    CasePN80.Zone = static_cast<std::uint8_t>(zonePN80_->currentIndex());
    CasePN80.Flag = unheated_->isChecked() ? 1 : 0;
    CaseAz1.Zone = static_cast<std::uint8_t>(zoneAz1_->currentIndex());
    CaseAz1.Flag = lower_->isChecked() ? 1 : 0;
    AutoChange = auto_->isChecked();
    Amendment = standard_->currentIndex() == 1;
    // Depends on Amendment, which must be assigned first.
    GammaF = Amendment ? 1.5 : 1.4;
    QDialog::accept();
}

// Runs before the QDialog base deletes the child widgets, while the members of this class still
// exist.
TNormaSniegowa::~TNormaSniegowa() { DetachChildren(*this); }
