/*
 * Carries the loads of a roof member from a load window, or from the load-definition library, into
 * the element record. As a rule a calculator seeds the window from the element, returns Cancelled
 * before its first write to the element, then stores texts and flags, and last compares the
 * figures with the old ones to tell Stored from Changed. The windows are made on first need and
 * shared between calls, so each call has to seed them again. The standard, zone and altitude that
 * Snow and Wind leave in the element are what SnowWindFromSlope recomputes from, skipping a load
 * whose typed-by-hand flag is set.
 */
#include "ui/materials/RoofLoadCalculators.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/loaddefs/ObcDef.h"
#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"

#include "project/ProgramPaths.h"

#include "ui/materials/LoadDialogSupport.h"
#include "ui/materials/LoadTableDlg.h"
#include "ui/materials/MaterialText.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"
#include "ui/materials/PlObcDlg1.h"

namespace {

constexpr double kBattens =
    0.05; // kN/m²: the covering on rafters is that on battens plus the battens

// The element keeps its texts as TDllString while the library bridge and the parsers work on
// std::string; Get and Put convert at that border.
std::string Get(const TDllString& S) { return DllStrToStr(S); }
void Put(TDllString& S, const std::string& T) { S = StrToDllStr(T); }

// True when no value is NaN or infinite. The calculators ask this before they compare: NaN equals
// nothing, so a plain comparison would report it as a change and store it.
bool Finite(std::initializer_list<double> V)
{
    return std::all_of(V.begin(), V.end(), [](double x) { return std::isfinite(x); });
}

// Swallows the key presses that RefuseFactorKey turns down for one combo. The combo is its QObject
// parent and deletes it, so combo_ cannot dangle while the filter lives.
class FactorKeyFilter : public QObject {
public:
    FactorKeyFilter(QComboBox& C) : QObject(&C), combo_(C) {}
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // The type test has to come first: it guards the cast to QKeyEvent, and events of other
        // types return false and go on to the widget.
        return Event->type() == QEvent::KeyPress &&
               RefuseFactorKey(combo_, *static_cast<QKeyEvent*>(Event));
    }

private:
    QComboBox& combo_;
};

} // namespace

// For windows that exist already: wraps them in the two callbacks of the other constructor. The
// lambdas hold references, so the windows must outlive this object. LibraryInUse is looked up in
// Windows at each call, so a function assigned there later is the one that runs.
RoofLoadCalculators::RoofLoadCalculators(LoadWindows& Windows, TNormaObcStalych2& BattenCovering,
                                           TPlObcDlg1& PurlinLoads, QWidget* Owner)
    : RoofLoadCalculators(
          Windows.Bridge, Windows.Paths, [&Windows] { return Windows.LibraryInUse(); },
          [&Windows, &BattenCovering, &PurlinLoads] {
              return TRoofLoadDialogs{&Windows, &BattenCovering, &PurlinLoads};
          },
          Owner)
{
}

// Keeps the bridge and the paths by reference and only stores MakeDialogs; no window is built
// here.
RoofLoadCalculators::RoofLoadCalculators(LoadLibraryBridge& Bridge, const ProgramPaths& Paths,
                                           std::function<bool()> LibraryInUse,
                                           std::function<TRoofLoadDialogs()> MakeDialogs,
                                           QWidget* Owner)
    : bridge_(Bridge), paths_(Paths), libraryInUse_(std::move(LibraryInUse)),
      makeDialogs_(std::move(MakeDialogs)), owner_(Owner)
{
}

// Makes the windows on the first call and returns the stored set after that. A null Windows
// pointer is the mark for "not made yet", so MakeDialogs must fill that member, or it would run
// again at each call. The callers dereference the pointers without a test.
const TRoofLoadDialogs& RoofLoadCalculators::Dialogs()
{
    if (!dialogs_.Windows) dialogs_ = makeDialogs_();
    return dialogs_;
}

// Asked anew at each button press, so turning the main window's switch takes effect on the next
// press without rebuilding anything.
bool RoofLoadCalculators::LibraryInUse() const { return libraryInUse_(); }

// Edits the covering load on the battens and derives the load on the rafters from it. The library
// path works on BattenDeadLoad directly; the own window works on the covering with the battens
// included, so kBattens is added on the way in and taken off on the way out.
TCalcOutcome RoofLoadCalculators::CoveringBattens(TElementRec& E)
{
    TParametryObliczen& p = E.Params;
    TDaneDodatkowe& x = E.Extra;
    const double gk1 = p.BattenDeadLoad;
    if (LibraryInUse()) {
        // def goes in with the stored definition and comes back with the chosen one, as value and
        // gammaF do; desc starts empty and is only read back.
        std::string desc, def = Get(x.LoadTexts[LoadText::CoveringDef]);
        double value = gk1, gammaF = p.DeadLoadGammaF;
        if (!bridge_.ShowRoofLoads2Dlg(owner_ ? owner_->winId() : 0, paths_.ProgramDir(), desc, def,
                                       value, gammaF, 1))
            return TCalcOutcome::Cancelled;
        // From here the load counts as calculated, even when the figures below turn out the same.
        p.DeadLoadByHand = 0;
        Put(x.LoadTexts[LoadText::CoveringDef], def);
        Put(x.LoadTexts[LoadText::CoveringDesc], desc);
        const bool battenTable = IsStaleBkDef(def);
        // Texts and flag are already written here, so an unchanged or non-finite figure gives
        // Stored and the load fields keep their old values.
        if (!Finite({value, gammaF}) || (value == p.BattenDeadLoad && gammaF == p.DeadLoadGammaF))
            return TCalcOutcome::Stored;
        p.DeadLoadGammaF = gammaF;
        p.BattenDeadLoad = value;
        p.RoofDeadLoad = battenTable ? value + kBattens : value;
        return TCalcOutcome::Changed;
    }
    TNormaObcStalych2& battens = *Dialogs().BattenCovering;
    // A load of 0.30 opens the window at 0.35. Zero stays zero, so an element without a covering
    // does not open with the weight of the battens alone.
    battens.Value = gk1 > 0 ? gk1 + kBattens : gk1;
    battens.Name = p.CoveringName.Get();
    if (battens.exec() != QDialog::Accepted) return TCalcOutcome::Cancelled;
    // A covering lighter than the battens gives no negative load.
    const double onBattens = std::max(battens.Value - kBattens, 0.0);
    p.CoveringName.Set(battens.Name);
    p.CoveringIsUser = battens.UserFlag ? 1 : 0;
    p.DeadLoadByHand = 0;
    TObcDef def{};
    // The definition records the window's value with the battens in it, not onBattens, and the
    // partial factor the element already has; this window does not change the factor.
    MakePokrycieDef(battens.Name, battens.UserFlag, def, battens.Value, p.DeadLoadGammaF);
    x.LoadTexts[LoadText::CoveringDef] = def;
    // With 0.45 from the window onBattens is 0.40 and RoofDeadLoad 0.45; with 0.03 they become 0
    // and 0.05.
    if (onBattens == p.BattenDeadLoad) return TCalcOutcome::Stored;
    p.BattenDeadLoad = onBattens;
    p.RoofDeadLoad = onBattens + kBattens;
    return TCalcOutcome::Changed;
}

// The counterpart of CoveringBattens: here the load on the rafters is the edited figure and the
// load on the battens is derived from it. Both methods share the covering's name, definition slot,
// partial factor and typed-by-hand flag, so a use of one replaces what the other stored.
TCalcOutcome RoofLoadCalculators::CoveringRafters(TElementRec& E, bool FromGk2, bool SelfWeightBox)
{
    TParametryObliczen& p = E.Params;
    TDaneDodatkowe& x = E.Extra;
    if (LibraryInUse()) {
        std::string desc, def = Get(x.LoadTexts[LoadText::CoveringDef]);
        double value = p.RoofDeadLoad, gammaF = p.DeadLoadGammaF;
        // The last argument is 1 only for the gk2 button with the box ticked; the gk3 button
        // passes 0 whatever the box says.
        if (!bridge_.ShowRoofLoads2Dlg(owner_ ? owner_->winId() : 0, paths_.ProgramDir(), desc, def,
                                       value, gammaF, FromGk2 && SelfWeightBox ? 1 : 0))
            return TCalcOutcome::Cancelled;
        p.DeadLoadByHand = 0;
        Put(x.LoadTexts[LoadText::CoveringDef], def);
        Put(x.LoadTexts[LoadText::CoveringDesc], desc);
        const bool battenTable = IsStaleBkDef(def);
        std::string name;
        bool user = false;
        // The covering's name follows the definition only when the definition can be parsed;
        // otherwise the old name and user flag stay.
        if (ParsePokrycieDef(def, name, 255, user)) {
            p.CoveringName.Set(name);
            p.CoveringIsUser = user ? 1 : 0;
        }
        if (!Finite({value, gammaF}) || (value == p.RoofDeadLoad && gammaF == p.DeadLoadGammaF))
            return TCalcOutcome::Stored;
        p.DeadLoadGammaF = gammaF;
        p.RoofDeadLoad = value;
        p.BattenDeadLoad = battenTable ? value : std::max(value - kBattens, 0.0);
        return TCalcOutcome::Changed;
    }
    TNormaObciazen& win = Dialogs().Windows->Covering;
    // No kBattens offset here, unlike in CoveringBattens: the window's value is the rafter load
    // itself.
    win.Value = p.RoofDeadLoad;
    win.Name = p.CoveringName.Get();
    if (win.exec() != QDialog::Accepted) return TCalcOutcome::Cancelled;
    p.CoveringName.Set(win.Name);
    p.CoveringIsUser = win.UserFlag ? 1 : 0;
    p.DeadLoadByHand = 0;
    TObcDef def{};
    MakePokrycieDef(win.Name, win.UserFlag, def, win.Value, p.DeadLoadGammaF);
    x.LoadTexts[LoadText::CoveringDef] = def;
    if (win.Value == p.RoofDeadLoad) return TCalcOutcome::Stored;
    p.RoofDeadLoad = win.Value;
    // 0.35 on the rafters leaves 0.30 on the battens; 0.03 leaves 0, as the load must not go
    // negative.
    p.BattenDeadLoad = std::max(win.Value - kBattens, 0.0);
    return TCalcOutcome::Changed;
}

// Starts from EditValue, the figure on screen, but compares the result with the stored
// InsulationLoad. A figure typed and not yet stored is therefore reported as Changed when the user
// confirms it in the window.
TCalcOutcome RoofLoadCalculators::Insulation(TElementRec& E, double EditValue)
{
    TParametryObliczen& p = E.Params;
    TDaneDodatkowe& x = E.Extra;
    if (LibraryInUse()) {
        std::string desc, def = Get(x.LoadTexts[LoadText::InsulationDef]);
        double value = EditValue, gammaF = p.InsulationGammaF;
        if (!bridge_.ShowRoofOcieplenieLoadsDlg(owner_ ? owner_->winId() : 0, paths_.ProgramDir(),
                                                desc, def, value, gammaF))
            return TCalcOutcome::Cancelled;
        p.InsulationByHand = 0;
        Put(x.LoadTexts[LoadText::InsulationDef], def);
        Put(x.LoadTexts[LoadText::InsulationDesc], desc);
        std::string name;
        // A definition without a readable name leaves the old insulation name in place.
        if (ParseOciepleniaName(def, name, 255)) p.InsulationName.Set(name);
        if (!Finite({value, gammaF}) || (value == p.InsulationLoad && gammaF == p.InsulationGammaF))
            return TCalcOutcome::Stored;
        p.InsulationLoad = value;
        p.InsulationGammaF = gammaF;
        return TCalcOutcome::Changed;
    }
    TObciazenieOciepDlg& win = Dialogs().Windows->Insulation;
    win.Value = EditValue;
    win.Name = p.InsulationName.Get();
    if (win.exec() != QDialog::Accepted) return TCalcOutcome::Cancelled;
    p.InsulationName.Set(win.Name);
    p.InsulationByHand = 0;
    TObcDef def{};
    MakeOciepleniaDef(win.Name, def, win.Value, p.InsulationGammaF);
    x.LoadTexts[LoadText::InsulationDef] = def;
    // The own window returns no partial factor, so the value alone decides between Stored and
    // Changed.
    if (win.Value == p.InsulationLoad) return TCalcOutcome::Stored;
    p.InsulationLoad = win.Value;
    return TCalcOutcome::Changed;
}

// Works out the snow load of one slope. Each side has its own slope, load, by-hand flag,
// definition and description, while the partial factor, the altitude, the standard and the zone
// are common. A press on side B can therefore change what side A is calculated with.
TCalcOutcome RoofLoadCalculators::Snow(TElementRec& E, bool SideB)
{
    TParametryObliczen& p = E.Params;
    TDaneDodatkowe& x = E.Extra;
    TDaneDodatkowe2& b = E.Extra2;
    const double slope = SideB ? double(b.SlopeB) : double(p.RoofSlope);
    // References into the element, chosen once by side, so the writes further down land in the
    // right slot without asking SideB again.
    TDllString& defSlot = SideB ? b.SideBTexts[SideBText::SnowDef] : x.LoadTexts[LoadText::SnowDef];
    TDllString& descSlot =
        SideB ? b.SideBTexts[SideBText::SnowDesc] : x.LoadTexts[LoadText::SnowDesc];
    const double oldLoad = SideB ? double(b.SnowLoadB) : double(p.SnowLoad);
    double load = 0, gammaF = 0;
    if (LibraryInUse()) {
        // Layout of the exchange: t[2] carries the definition in and out, t[4] and t[5] the two
        // texts shared with wind, and t[0] returns the description. In v, index 0 is the load and
        // index 2 the partial factor.
        std::string t[6] = {"",
                            "",
                            Get(defSlot),
                            "",
                            Get(x.LoadTexts[LoadText::SnowWindShared1]),
                            Get(x.LoadTexts[LoadText::SnowWindShared2])};
        double v[3] = {oldLoad, 0, p.SnowGammaF};
        std::uint8_t scratch = 0;
        // The 0 after the directory asks for snow; Wind calls the same dialog with 1. scratch
        // fills the argument that only Wind makes use of.
        if (!bridge_.ShowSnowWindRoofLoadsDlg(owner_ ? owner_->winId() : 0, paths_.ProgramDir(), 0,
                                              slope, scratch, t, v))
            return TCalcOutcome::Cancelled;
        (SideB ? b.SnowBByHand : p.SnowByHand) = 0;
        Put(defSlot, t[2]);
        const std::string& def = t[2];
        // Copies the standard, the zone, the flag and the altitude out of the definition, so that
        // SnowWindFromSlope can later recompute the load for a new slope. A definition that does
        // not parse leaves these fields alone.
        if (IsSniegDef(def)) {
            const bool az1 = IsSniegAz1Def(def);
            std::uint8_t zone = 0;
            bool flag = false;
            double h = p.Altitude;
            if (az1 ? ParseSniegAz1Def(def, zone, h, flag) : ParseSniegDef(def, zone, h, flag)) {
                p.SnowStandard = az1 ? 1 : 0;
                (az1 ? p.SnowAz1 : p.SnowPN80) = TSnowParams{zone, std::uint8_t(flag ? 1 : 0)};
                p.Altitude = h;
            }
        } else {
            // A definition of the remaining kind yields the altitude only; SnowStandard and the
            // zone keep their values.
            double h = p.Altitude;
            if (ParseSniegEN(def, h)) p.Altitude = h;
        }
        Put(x.LoadTexts[LoadText::SnowWindShared1], t[4]);
        Put(x.LoadTexts[LoadText::SnowWindShared2], t[5]);
        Put(descSlot, t[0]);
        load = v[0];
        gammaF = v[2];
    } else {
        TNormaSniegowa& win = Dialogs().Windows->Snow;
        SetSnowWindow(win, p, slope);
        if (win.exec() != QDialog::Accepted) return TCalcOutcome::Cancelled;
        const TLoadResult c1 = win.ObliczSkl(), c2 = win.ObliczSkp();
        // Both cases are checked before TakeSnowWindow, so an input the engine refuses leaves the
        // element untouched. The || stops at the first error, so the user gets one message and not
        // two.
        if (ReportLoadError(c1) || ReportLoadError(c2)) return TCalcOutcome::Cancelled;
        TakeSnowWindow(win, p);
        (SideB ? b.SnowBByHand : p.SnowByHand) = 0;
        Put(descSlot, "");
        defSlot = SnowWindowDef(win, slope);
        SetObcH(x.LoadTexts[LoadText::SnowWindShared1], win.Altitude);
        // The two separate cases have fields for side A only; side B keeps just the larger one.
        if (!SideB) {
            p.SnowLoadCase1 = c1.Value;
            p.SnowLoadCase2 = c2.Value;
        }
        // The governing load is the larger case: 0.56 and 0.84 give 0.84.
        load = std::max(c1.Value, c2.Value);
        gammaF = win.GammaF;
    }
    if (!Finite({load, gammaF}) || (load == oldLoad && gammaF == p.SnowGammaF))
        return TCalcOutcome::Stored;
    (SideB ? b.SnowLoadB : p.SnowLoad) = load;
    p.SnowGammaF = gammaF;
    return TCalcOutcome::Changed;
}

// Works out pressure and suction of one slope, with slots chosen by side as in Snow. The partial
// factor sits in E.Buckling and is common to both sides and both directions.
TCalcOutcome RoofLoadCalculators::Wind(TElementRec& E, bool SideB, bool SuctionEdit)
{
    TParametryObliczen& p = E.Params;
    TDaneDodatkowe& x = E.Extra;
    TDaneDodatkowe2& b = E.Extra2;
    const double slope = SideB ? double(b.SlopeB) : double(p.RoofSlope);
    TDllString& defMax =
        SideB ? b.SideBTexts[SideBText::Wind1Def] : x.LoadTexts[LoadText::WindPressureDef];
    TDllString& defMin =
        SideB ? b.SideBTexts[SideBText::Wind2Def] : x.LoadTexts[LoadText::WindSuctionDef];
    TDllString& descMax =
        SideB ? b.SideBTexts[SideBText::Wind1Desc] : x.LoadTexts[LoadText::WindPressureDesc];
    TDllString& descMin =
        SideB ? b.SideBTexts[SideBText::Wind2Desc] : x.LoadTexts[LoadText::WindSuctionDesc];
    const double oldMax = SideB ? double(b.WindPressureB) : double(p.WindPressure);
    const double oldMin = SideB ? double(b.WindSuctionB) : double(x.WindSuction);
    const double oldGamma = E.Buckling.WindGammaF;
    std::uint8_t& byHandMax = SideB ? b.WindPressureBByHand : p.WindByHand;
    std::uint8_t& byHandMin = SideB ? b.WindSuctionBByHand : x.WindSuctionByHand;
    // Preset with the old figures, so a branch that sets only one of them leaves the other equal
    // to its old value and the comparison at the end sees no change in it.
    double pressure = oldMax, suction = oldMin, gammaF = oldGamma;
    if (LibraryInUse()) {
        std::string t[6] = {"",
                            "",
                            Get(defMax),
                            "",
                            Get(x.LoadTexts[LoadText::SnowWindShared1]),
                            Get(x.LoadTexts[LoadText::SnowWindShared2])};
        double v[3] = {oldMax, oldMin, oldGamma};
        // Goes in with the last choice and comes back telling whether the dialog returned both
        // directions or a single one; it is stored for the next call.
        std::uint8_t both = x.WindDefinitionFlag;
        if (!bridge_.ShowSnowWindRoofLoadsDlg(owner_ ? owner_->winId() : 0, paths_.ProgramDir(), 1,
                                              slope, both, t, v))
            return TCalcOutcome::Cancelled;
        x.WindDefinitionFlag = both;
        byHandMax = 0;
        Put(x.LoadTexts[LoadText::SnowWindShared1], t[4]);
        Put(x.LoadTexts[LoadText::SnowWindShared2], t[5]);
        // With both directions t[2] and t[0] hold the definition and description of the pressure,
        // t[3] and t[1] those of the suction. The wind parameters are read from the pressure's
        // definition.
        if (both != 0) {
            Put(defMax, t[2]);
            Put(defMin, t[3]);
            ReadWindCase(E.Params, E.Buckling, t[2]);
            Put(descMax, t[0]);
            byHandMin = 0;
            Put(descMin, t[1]);
            pressure = v[0];
            suction = v[1];
        } else if (SuctionEdit) {
            // One value for the suction: compared and stored from the suction's slot.
            Put(defMin, t[2]);
            ReadWindCase(E.Params, E.Buckling, t[2]);
            Put(descMin, t[0]);
            byHandMin = 0;
            suction = v[1];
        } else {
            Put(defMax, t[2]);
            ReadWindCase(E.Params, E.Buckling, t[2]);
            Put(descMax, t[0]);
            pressure = v[0];
        }
        gammaF = v[2];
    } else {
        TNormaWiatrowa& win = Dialogs().Windows->Wind;
        SetWindWindow(win, p, E.Buckling, slope);
        if (win.exec() != QDialog::Accepted) return TCalcOutcome::Cancelled;
        const TLoadResult I = win.ObliczPklI(), II = win.ObliczPklII(), lee = win.ObliczPkp();
        // Checked before the first write, as in Snow: one refused case out of the three discards
        // the whole calculation.
        if (ReportLoadError(I) || ReportLoadError(II) || ReportLoadError(lee))
            return TCalcOutcome::Cancelled;
        TakeWindWindow(win, p, E.Buckling);
        Put(descMax, "");
        Put(descMin, "");
        // One definition describes the whole window, so both slots get the same text.
        const TObcDef def = WindWindowDef(win, slope);
        defMax = def;
        defMin = def;
        SetObcH(x.LoadTexts[LoadText::SnowWindShared1], win.Altitude);
        if (!SideB) {
            p.WindLoadCase3 = lee.Value;
            p.WindLoadCase2 = II.Value;
            p.WindLoadCase1 = I.Value;
        }
        // Pressure is the largest and suction the smallest of the three cases, by sign and not by
        // size: -0.40, 0.15 and -0.30 give 0.15 and -0.40. When all three are negative the
        // pressure is negative too, -0.10 for -0.40, -0.10 and -0.30.
        pressure = std::max({I.Value, II.Value, lee.Value});
        suction = std::min({I.Value, II.Value, lee.Value});
        byHandMax = 0;
        byHandMin = 0;
        gammaF = win.GammaF;
    }
    if (!Finite({pressure, suction, gammaF}) ||
        (pressure == oldMax && suction == oldMin && gammaF == oldGamma))
        return TCalcOutcome::Stored;
    (SideB ? b.WindPressureB : p.WindPressure) = pressure;
    (SideB ? b.WindSuctionB : x.WindSuction) = suction;
    E.Buckling.WindGammaF = gammaF;
    return TCalcOutcome::Changed;
}

// Lends the dialog copies of the element's blocks and takes them back on OK, so Cancel needs no
// undo. The dead-load and snow pages report Changed without comparing; only the wind page
// compares.
TCalcOutcome RoofLoadCalculators::PurlinLines(TElementRec& E, int Page,
                                               const TCommonColors& Colors)
{
    TPlObcDlg1& purlin = *Dialogs().PurlinLoads;
    purlin.Params = E.Params;
    purlin.Extra = E.Extra;
    purlin.Buckling = E.Buckling;
    purlin.Colors = Colors;
    purlin.Page = Page;
    if (purlin.exec() != QDialog::Accepted) return TCalcOutcome::Cancelled;
    // The blocks go back first and the results are written on top; in the reverse order the copies
    // would wipe out the new line loads.
    E.Params = purlin.Params;
    E.Extra = purlin.Extra;
    E.Buckling = purlin.Buckling;
    const TPurlinLoads& o = purlin.Out;
    TParametryObliczen& p = E.Params;
    TDaneDodatkowe& x = E.Extra;
    if (Page == PurlinLoadPageDead) {
        p.PurlinDeadLoad = o.Value1;
        Put(x.LoadTexts[LoadText::PurlinDeadDesc], o.Text1);
        p.PurlinDeadGammaF = o.GammaF;
        return TCalcOutcome::Changed;
    }
    // The snow page delivers one line load and its text; no partial factor is taken over.
    if (Page == PurlinLoadPageSnow) {
        Put(x.LoadTexts[LoadText::PurlinSnowDesc], o.Text1);
        p.PurlinSnowLoad = o.Value1;
        return TCalcOutcome::Changed;
    }
    // Wind: variant I in the first pair of edits, variant II beside it when it differs in
    // both components; a zero variant I gives its place to variant II.
    double y = o.Value1, z = o.Value2, yMin = 0, zMin = 0;
    // The "Min" texts and values start empty and zero, so when variant II is not shown separately,
    // what an earlier calculation left in those slots is cleared.
    std::string ty = o.Text1, tz = o.Text2, tyMin, tzMin;
    // Values 0.20, 0.10, -0.30, -0.15 put 0.20 and 0.10 in the first pair and -0.30 and -0.15 in
    // the second. Values 0, 0, 0.25, 0.12 put 0.25 and 0.12 in the first pair and leave the second
    // at zero.
    if (o.Value1 != 0 || o.Value2 != 0) {
        if (o.Value3 != o.Value1 && o.Value4 != o.Value2) {
            yMin = o.Value3;
            zMin = o.Value4;
            tyMin = o.Text3;
            tzMin = o.Text4;
        }
    } else {
        y = o.Value3;
        z = o.Value4;
        ty = o.Text3;
        tz = o.Text4;
    }
    Put(x.LoadTexts[LoadText::PurlinWindYDesc], ty);
    Put(x.LoadTexts[LoadText::PurlinWindZDesc], tz);
    Put(x.LoadTexts[LoadText::PurlinWindYMinDesc], tyMin);
    Put(x.LoadTexts[LoadText::PurlinWindZMinDesc], tzMin);
    if (y == p.PurlinWindY && z == p.PurlinWindZ && yMin == x.PurlinWindYMin &&
        zMin == x.PurlinWindZMin)
        return TCalcOutcome::Stored;
    p.PurlinWindY = y;
    p.PurlinWindZ = z;
    x.PurlinWindYMin = yMin;
    x.PurlinWindZMin = zMin;
    return TCalcOutcome::Changed;
}

// Serves the extra dead load and the extra variable load with one body; Variable picks the slots,
// the value and the factor. It goes to the bridge without asking LibraryInUse, so the caller must
// offer the button only while the library is in use.
TCalcOutcome RoofLoadCalculators::PurlinExtra(TElementRec& E, bool Variable)
{
    TParametryObliczen& p = E.Params;
    TDaneDodatkowe& x = E.Extra;
    TDllString& defSlot =
        x.LoadTexts[Variable ? LoadText::PurlinExtraVariableDef : LoadText::PurlinExtraDeadDef];
    TDllString& descSlot =
        x.LoadTexts[Variable ? LoadText::PurlinExtraVariableDesc : LoadText::PurlinExtraDeadDesc];
    const double oldValue = Variable ? double(p.PurlinExtraVariable) : double(p.PurlinExtraDead);
    const double oldGamma =
        Variable ? double(p.PurlinExtraVariableGammaF) : double(p.PurlinExtraDeadGammaF);
    std::string desc, def = Get(defSlot);
    double value = oldValue, gammaF = oldGamma;
    // LoadDlgState is common to both kinds of load, so the dialog's state carries over from one
    // button to the other.
    if (!bridge_.ShowAllObcDlg(owner_ ? owner_->winId() : 0, paths_.ProgramDir(), LoadDlgState,
                               desc, def, value, gammaF))
        return TCalcOutcome::Cancelled;
    Put(defSlot, def);
    Put(descSlot, desc);
    if (!Finite({value, gammaF}) || (value == oldValue && gammaF == oldGamma))
        return TCalcOutcome::Stored;
    (Variable ? p.PurlinExtraVariable : p.PurlinExtraDead) = value;
    (Variable ? p.PurlinExtraVariableGammaF : p.PurlinExtraDeadGammaF) = gammaF;
    return TCalcOutcome::Changed;
}

// Recomputes side A's snow and wind from RoofSlope and the stored parameters, without any window.
// With the library in use nothing is touched, flags included. Partial factors, definitions and
// descriptions stay as they are.
bool RoofLoadCalculators::SnowWindFromSlope(TElementRec& E, bool LibraryInUse)
{
    if (LibraryInUse) return false;
    TParametryObliczen& p = E.Params;
    // The flags outlast this call: switching the automatic change on again does not bring the
    // loads back under it until a calculator clears them.
    if (p.AutoLoadUpdate == 0) {
        // Without the automatic change the loads now count as typed.
        p.SnowByHand = 1;
        p.WindByHand = 1;
        return false;
    }
    bool changed = false;
    const double alpha = p.RoofSlope, h = p.Altitude;
    if (p.SnowByHand == 0) {
        const bool az1 = p.SnowStandard != 0;
        // SnowStandard selects both the parameter set and the pair of engine functions; the two
        // must go together, as each standard keeps its own zone and flag.
        const TSnowParams c = az1 ? p.SnowAz1 : p.SnowPN80;
        const TLoadResult c1 = az1 ? ObcSniegAz1(c.Zone, c.Flag != 0, alpha, h)
                                   : ObcSniegPN80(c.Zone, c.Flag != 0, alpha, h);
        const TLoadResult c2 = az1 ? ObcSniegAz1b(c.Zone, c.Flag != 0, alpha, h)
                                   : ObcSniegPN80b(c.Zone, c.Flag != 0, alpha, h);
        // A case the engine refuses keeps the loads as they were.
        if (c1.Ok() && c2.Ok()) {
            const double sk = std::max(c1.Value, c2.Value);
            // Compared before the fields are overwritten. The separate cases count as well, since
            // one of them can move while the larger one, and so SnowLoad, stays the same.
            changed |=
                sk != p.SnowLoad || c1.Value != p.SnowLoadCase1 || c2.Value != p.SnowLoadCase2;
            p.SnowLoadCase1 = c1.Value;
            p.SnowLoadCase2 = c2.Value;
            p.SnowLoad = sk;
        }
    }
    // Independent of the snow block: a refused or typed snow load does not stop the wind from
    // being recomputed.
    if (p.WindByHand == 0) {
        const bool az1 = E.Buckling.WindStandard != 0;
        const TWindParams c = az1 ? E.Buckling.WindAz1 : p.WindPN77;
        const TLoadResult lee = az1 ? ObcWiatrAz1Pkp(c.RoofType, c.Zone, c.Terrain, h, c.Z, alpha)
                                    : ObcWiatrPkp(c.RoofType, c.Zone, c.Terrain, h, c.Z, alpha);
        const TLoadResult II = az1 ? ObcWiatrAz1PklII(c.RoofType, c.Zone, c.Terrain, h, c.Z, alpha)
                                   : ObcWiatrPklII(c.RoofType, c.Zone, c.Terrain, h, c.Z, alpha);
        const TLoadResult I = az1 ? ObcWiatrAz1PklI(c.RoofType, c.Zone, c.Terrain, h, c.Z, alpha)
                                  : ObcWiatrPklI(c.RoofType, c.Zone, c.Terrain, h, c.Z, alpha);
        // All three cases or none: a partial update would leave the extremes and the case fields
        // belonging to different slopes.
        if (lee.Ok() && II.Ok() && I.Ok()) {
            const double mx = std::max({I.Value, II.Value, lee.Value});
            const double mn = std::min({I.Value, II.Value, lee.Value});
            changed |= mx != p.WindPressure || mn != E.Extra.WindSuction ||
                       I.Value != p.WindLoadCase1 || II.Value != p.WindLoadCase2 ||
                       lee.Value != p.WindLoadCase3;
            p.WindLoadCase3 = lee.Value;
            p.WindLoadCase2 = II.Value;
            p.WindLoadCase1 = I.Value;
            p.WindPressure = mx;
            E.Extra.WindSuction = mn;
        }
    }
    return changed;
}

// Call it after the combo has been made editable: before that lineEdit() is null and only the
// combo itself gets the filter. One filter object serves both widgets.
void InstallFactorKeyFilter(QComboBox& Combo)
{
    auto* f = new FactorKeyFilter(Combo);
    Combo.installEventFilter(f);
    if (Combo.lineEdit()) Combo.lineEdit()->installEventFilter(f);
}

// Value is written only on success, so after a false return the caller still holds its old number.
bool FactorComboExit(QComboBox& Combo, double& Value)
{
    std::string text = Std(Combo.currentText());
    if (text.empty()) {
        text = FormatFloat("0.00", 1);
        Combo.setEditText(Qs(text));
    }
    double v = 0;
    if (!TryStrToFloat(text, v)) {
        TaskMessageDlg("Popraw!", "Błąd w zapisie!", mkError, mbOK);
        QComboBox* c = &Combo;
        // Queued for the next turn of the event loop, since the focus is still on its way to
        // another widget while the exit is handled. With the combo as context the call is dropped
        // if the combo is destroyed first.
        QTimer::singleShot(0, c, [c] { c->setFocus(); });
        return false;
    }
    Value = v;
    return true;
}
