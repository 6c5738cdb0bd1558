// Writes the two example projects through the program's own project writer:
//   generate_examples <data folder>
// "Przykład 1.tmbd" is the roof of a small house (battens, rafter, hip rafter, purlin and
// the post under it), "Przykład 2.tmbd" its timber floor (a two-span joist, the section
// over its middle support and the nailed ledger under its end). Every element starts from
// the defaults of a new element; the loads are filled as the load windows fill them, and
// the forces handed on from one member to the next are calculated, as an engineer would
// take them from the results of the member before.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/record/ElementTexts.h"

#include "materials/loaddefs/ObcDef.h"
#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"
#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "analysis/rafter/PurlinLoads.h"

#include "project/CalcElement.h"
#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

namespace {

// The roof: tiled, 40°, snow zone 2 and wind zone I of the amendments (the standards a new
// element selects), terrain B, the house 8 m high.
constexpr double kSlope = 40.0;
constexpr const char* kCovering = "Dachówka ceramiczna karpiówka (podwójnie)";
// Includes the battens: RoofLoads subtracts kBattensWeight for the load on the battens themselves,
// so raise both when the battens get heavier.
constexpr double kCoveringLoad = 0.95; // kN/m² on the rafters, with the battens
constexpr double kBattensWeight = 0.05;
// Zones and terrain are zero-based indices, so 1 is the second entry, shown as "2".
constexpr int kSnowZone = 1; // "2"
constexpr int kWindZone = 0; // "I"
constexpr int kTerrain = 1;  // "B"
constexpr double kHouseHeight = 8.0;
// Rafter segments in plan: eaves cantilever, wall plate to purlin, purlin to ridge.
constexpr double kEaves = 0.6, kLower = 3.2, kUpper = 1.6;
constexpr double kRafterSpacing = 0.9;

// The floor: joists at 0,6 m over two spans of 4,2 m, dead load 1,5 kN/m² (boards,
// insulation, ceiling), imposed 1,5 kN/m² of a house and 0,5 kN/m² of light partitions.
constexpr double kJoistSpacing = 0.6;
constexpr double kFloorSpan = 4.2;
// The imposed load is the sum 1.5 + 0.5 = 2.0 kN/m².
constexpr double kFloorDead = 1.5, kFloorImposed = 2.0;

// Unwraps a load result. A failed one prints its error and ends the program with exit code 1, so
// callers can assign the value without a check of their own.
double Value(const TLoadResult& L)
{
    if (!L.Ok()) {
        std::fprintf(stderr, "generate_examples: %s\n", L.Error.c_str());
        std::exit(1);
    }
    return L.Value;
}

// The defaults are written first and the arguments after them, so kind, name, description and
// timber class C24 replace what the defaults set. Callers change the returned record further in
// the same way.
TElementRec NewElement(const SettingsStore& Settings, int Kind, const char* Name,
                       const char* Description)
{
    TElementRec e{};
    SetElementDefaults(Settings, e);
    e.Params.Kind = Kind;
    e.Name.Set(Name);
    e.Description.Set(Description);
    e.Params.TimberClass.Set("C24");
    return e;
}

// The covering, snow and wind of the roof, as the covering, snow and wind windows write
// them into an element.
void RoofLoads(TElementRec& e)
{
    TParametryObliczen& P = e.Params;
    TDaneDodatkowe& X = e.Extra;
    P.RoofSlope = kSlope;
    // The altitude is not set in this program's roof data: it is what NewElement left in the
    // record, and the snow and wind calls below share it.
    const double H = P.Altitude;

    P.CoveringName.Set(kCovering);
    P.CoveringIsUser = 0;
    P.DeadLoadByHand = 0;
    P.RoofDeadLoad = kCoveringLoad;
    // 0.95 - 0.05 = 0.90 kN/m²: battens carry the covering but not the allowance for their own
    // weight.
    P.BattenDeadLoad = kCoveringLoad - kBattensWeight;
    // Gets the same name and load as the fields above, so the definition text and the numbers
    // describe one covering. Change them together.
    MakePokrycieDef(kCovering, false, X.LoadTexts[LoadText::CoveringDef], kCoveringLoad,
                    P.DeadLoadGammaF);

    P.SnowStandard = 1;
    P.SnowAz1.Zone = kSnowZone;
    P.SnowAz1.Flag = 0;
    P.SnowByHand = 0;
    P.SnowLoadCase1 = Value(ObcSniegAz1(kSnowZone, false, kSlope, H));
    P.SnowLoadCase2 = Value(ObcSniegAz1b(kSnowZone, false, kSlope, H));
    // The larger of the two snow cases becomes the design value; both cases stay in the record
    // beside it.
    P.SnowLoad = std::max(P.SnowLoadCase1.Get(), P.SnowLoadCase2.Get());
    P.SnowGammaF = 1.5;
    MakeSniegAz1Def(kSnowZone, false, X.LoadTexts[LoadText::SnowDef], H, kSlope);
    SetObcH(X.LoadTexts[LoadText::SnowWindShared1], H);

    TDaneWyboczenia& B = e.Buckling;
    B.WindStandard = 1;
    B.WindAz1.RoofType = 0;
    B.WindAz1.Zone = kWindZone;
    B.WindAz1.Terrain = kTerrain;
    B.WindAz1.Z = kHouseHeight;
    // The second wind block takes roof type, terrain and height unchanged; only the zone is then
    // replaced, because the two standards number their zones differently and StrefaAz1ToPN77
    // translates the index.
    P.WindPN77 = B.WindAz1;
    P.WindPN77.Zone = static_cast<std::uint8_t>(StrefaAz1ToPN77(kWindZone));
    P.WindLoadCase3 = Value(ObcWiatrAz1Pkp(0, kWindZone, kTerrain, H, kHouseHeight, kSlope));
    P.WindLoadCase2 = Value(ObcWiatrAz1PklII(0, kWindZone, kTerrain, H, kHouseHeight, kSlope));
    P.WindLoadCase1 = Value(ObcWiatrAz1PklI(0, kWindZone, kTerrain, H, kHouseHeight, kSlope));
    // The three cases are copied into plain doubles so that the standard algorithms can run over
    // them as one array.
    const double w[] = {P.WindLoadCase1, P.WindLoadCase2, P.WindLoadCase3};
    // Pressure is kept at zero or above and suction at zero or below. Cases of -0.2, 0.1 and 0.3
    // would give a pressure of 0.3 and a suction of -0.2; with no negative case the suction is 0.
    P.WindPressure = std::max(0.0, *std::max_element(std::begin(w), std::end(w)));
    X.WindSuction = std::min(0.0, *std::min_element(std::begin(w), std::end(w)));
    P.WindByHand = 0;
    X.WindSuctionByHand = 0;
    B.WindGammaF = 1.5;
    MakeWiatrAz1Def(0, kWindZone, kTerrain, H, kHouseHeight, kSlope,
                    X.LoadTexts[LoadText::WindPressureDef]);
    // Pressure and suction come from the same three cases and inputs, so one definition text
    // serves both. The copy has to follow MakeWiatrAz1Def, which fills the source.
    X.LoadTexts[LoadText::WindSuctionDef] = X.LoadTexts[LoadText::WindPressureDef];
}

// Sets the geometry shared by the rafter and the hip rafter. The lengths are horizontal
// projections, marked by DimensionsInPlan: 0.6 + 3.2 + 1.6 = 5.4 m in plan, which at 40° is about
// 7.05 m along the slope.
void RafterGeometry(TParametryObliczen& P)
{
    P.DimensionsInPlan = 1;
    P.CantileverLength = kEaves;
    P.MiddleLength = kLower;
    P.UpperLength = kUpper;
    P.Spacing = kRafterSpacing;
}

// Owns the statics engine and the timber and steel services that CalcElement is handed by
// reference. One instance serves both projects, and the constructor initializes the steel service
// before Run can be called.
struct Calculator {
    std::unique_ptr<StaticsEngine> Statics = std::make_unique<StaticsEngine>();
    Timber03150Service Timber;
    Steel03200Service Steel;

    Calculator() { Steel.Initialize(); }

    TWynikiObliczen Run(const TElementRec& E) const
    {
        TWynikiObliczen r{};
        CalcTrace trace;
        // CalcElement needs an envelope and a trace to write into, but both are dropped on return;
        // callers here use only the results.
        const auto envelope = std::make_unique<TEnvelope>();
        CalcElement(trace, E, r, *envelope, {*Statics, Timber, Steel});
        // A non-zero status ends the program, so callers may use the returned forces without
        // checking, and no project is saved with forces from a failed calculation.
        if (r.Status != 0) {
            std::fprintf(stderr, "generate_examples: %s does not calculate (%d)\n",
                         E.Name.Get().c_str(), r.Status);
            std::exit(1);
        }
        return r;
    }
};

// Builds the elements in the order they appear in the project. push_back stores a copy, so an
// element has to be complete before it is added; later changes to the local record would not reach
// the list.
std::vector<TElementRec> Roof(const SettingsStore& S, const Calculator& Calc)
{
    std::vector<TElementRec> list;

    TElementRec battens = NewElement(S, 1, "Łaty dachowe",
                                     "Łaty 4x6 cm pod dachówkę ceramiczną karpiówkę w koronkę\r\n"
                                     "rozstaw łat 0,30 m, oparte na krokwiach co 0,90 m");
    RoofLoads(battens);
    // Cross sections are in centimetres, spacings and spans in metres. The description texts
    // repeat these numbers by hand, so a changed size needs its text changed too.
    battens.Params.Width = 4;
    battens.Params.Height = 6;
    battens.Params.BattenSpacing = 0.30;
    battens.Params.Spacing = kRafterSpacing;
    battens.Params.BattenScheme = 1;
    list.push_back(battens);

    TElementRec rafter = NewElement(S, 2, "Krokiew",
                                    "Krokiew 8x18 cm dachu płatwiowo-kleszczowego\r\n"
                                    "oparta na murłacie, płatwi i w kalenicy, rozstaw 0,90 m");
    RoofLoads(rafter);
    RafterGeometry(rafter.Params);
    rafter.Params.Width = 8;
    rafter.Params.Height = 18;
    list.push_back(rafter);

    TElementRec hip = NewElement(S, 3, "Krokiew narożna",
                                 "Krokiew narożna dachu czterospadowego 12x24 cm\r\n"
                                 "połacie o jednakowym spadku 40°");
    RoofLoads(hip);
    RafterGeometry(hip.Params);
    hip.Params.Width = 12;
    hip.Params.Height = 24;
    list.push_back(hip);

    TElementRec purlin = NewElement(S, 4, "Płatew",
                                    "Płatew pośrednia 14x20 cm na słupach co 4,20 m\r\n"
                                    "podparta obustronnie mieczami");
    RoofLoads(purlin);
    // P refers into purlin, so writing through it changes the element that is later stored and
    // calculated.
    TParametryObliczen& P = purlin.Params;
    P.Width = 14;
    P.Height = 20;
    P.PurlinSpan = 4.2;
    P.StrutDistance = 0.9;
    P.PurlinType = 1;
    P.PurlinPosition = 0;
    // The same plan lengths as the rafter's segments on either side of the purlin. They have to be
    // set, like the roof loads, before ObliczObciazeniaPlatwi reads P below.
    P.PurlinSegmentL1 = kLower;
    P.PurlinSegmentL2 = kUpper;
    // The line loads the purlin-load window takes from the roof loads.
    TPurlinLoads dead, snow, wind;
    // One call per load page; the first that fails skips the rest and ends the program.
    if (!ObliczObciazeniaPlatwi(P, purlin.Extra, PurlinLoadPageDead, dead) ||
        !ObliczObciazeniaPlatwi(P, purlin.Extra, PurlinLoadPageSnow, snow) ||
        !ObliczObciazeniaPlatwi(P, purlin.Extra, PurlinLoadPageWind, wind))
        std::exit(1);
    TDllString* texts = purlin.Extra.LoadTexts;
    P.PurlinDeadLoad = dead.Value1;
    P.PurlinDeadGammaF = dead.GammaF;
    texts[LoadText::PurlinDeadDesc] = StrToDllStr(dead.Text1);
    P.PurlinSnowLoad = snow.Value1;
    texts[LoadText::PurlinSnowDesc] = StrToDllStr(snow.Text1);
    // The wind page yields four values: the first two go to the main Y and Z loads, the last two
    // to the YMin and ZMin fields. The four texts follow the same order, so keep values and texts
    // paired.
    P.PurlinWindY = wind.Value1;
    P.PurlinWindZ = wind.Value2;
    purlin.Extra.PurlinWindYMin = wind.Value3;
    purlin.Extra.PurlinWindZMin = wind.Value4;
    texts[LoadText::PurlinWindYDesc] = StrToDllStr(wind.Text1);
    texts[LoadText::PurlinWindZDesc] = StrToDllStr(wind.Text2);
    texts[LoadText::PurlinWindYMinDesc] = StrToDllStr(wind.Text3);
    texts[LoadText::PurlinWindZMinDesc] = StrToDllStr(wind.Text4);
    list.push_back(purlin);

    // The post takes the largest reaction of the purlin.
    const TWynikiObliczen pr = Calc.Run(purlin);
    const double reaction = std::max(pr.ReactionVMax[0], pr.ReactionVMax[1]);
    // The post does not go through RoofLoads: the roof reaches it as the axial force Nc, taken
    // from the purlin's results.
    TElementRec post = NewElement(S, 9, "Słup", "Słup 10x10 cm pod płatwią, wysokość 2,80 m");
    post.Params.Width = 10;
    post.Params.Height = 10;
    post.Params.Span = 2.8;
    post.Params.Nc = reaction;
    post.Params.LoadDurationClass = 2;
    post.Buckling.MuY = 1.0;
    post.Buckling.MuZ = 1.0;
    list.push_back(post);
    return list;
}

// Builds the floor elements. The joist is calculated as soon as it is complete, because the
// section after it takes its bending moment from those results.
std::vector<TElementRec> Floor(const SettingsStore& S, const Calculator& Calc)
{
    std::vector<TElementRec> list;

    TElementRec joist = NewElement(S, 5, "Belka stropowa",
                                   "Belka stropu nad parterem 8x20 cm, rozstaw 0,60 m\r\n"
                                   "dwuprzęsłowa 2 x 4,20 m, podparta na ścianie środkowej");
    TParametryObliczen& P = joist.Params;
    P.ServiceClass = 0;
    P.Width = 8;
    P.Height = 20;
    P.BeamScheme = 1;
    P.EffectiveSpan = kFloorSpan;
    P.SupportWidth = 12;
    // Area loads become line loads on one joist: 1.5 * 0.6 = 0.9 kN/m dead and 2.0 * 0.6 = 1.2
    // kN/m imposed.
    P.BeamDeadLoad = kFloorDead * kJoistSpacing;
    P.BeamVariableLoad = kFloorImposed * kJoistSpacing;
    P.BeamVariableDuration = 2;
    P.LoadDurationClass = 2;
    list.push_back(joist);
    const TWynikiObliczen jr = Calc.Run(joist);

    TElementRec section = NewElement(S, 0, "Przekrój belki nad podporą",
                                     "Zginanie belki stropowej 8x20 cm\r\n"
                                     "nad podporą środkową");
    section.Params.ServiceClass = 0;
    section.Params.Width = 8;
    section.Params.Height = 20;
    section.Params.CheckKind = 4;
    // The section gets the size of the support moment without its sign. Its width and height must
    // match the joist's, since the moment was calculated for that beam.
    section.Params.My = std::abs(jr.SupportMoment);
    section.Params.LoadDurationClass = 2;
    list.push_back(section);

    TElementRec joint = NewElement(S, 8, "Połączenie na gwoździe",
                                   "Łata oporowa 5x7 cm przybita do podciągu 14x24 cm\r\n"
                                   "gwoździe 4,0x100 mm, 7 gwoździ na reakcję belki stropowej");
    TParametryObliczen& J = joint.Params;
    J.ServiceClass = 0;
    J.LoadDurationClass = 2;
    // The joint's own values are set after this call, so they stand whatever it puts into the
    // block.
    MakeConnectionBlock(J, joint.Connection);
    TDaneLacznika& C = joint.Connection;
    C.JointType = 0;
    C.TimberTimberType = 0;
    C.FastenerKind = 4;
    // Nail diameter and length are in millimetres, the timber thicknesses below in centimetres: a
    // 4.0x100 mm nail through 5 cm into 14 cm.
    C.Diameter = 4.0;
    C.Length = 100;
    C.Thickness1 = 5.0;
    C.Thickness2 = 14.0;
    C.Angle1 = 90;
    C.Angle2 = 90;
    list.push_back(joint);
    return list;
}

bool Write(const std::string& File, const char* Title, const std::vector<std::string>& Comments,
           std::vector<TElementRec> List)
{
    // List must not be empty, because the print title, object and project number are written into
    // its first element.
    TTarnList elements = std::move(List);
    TParametryWydruku& print = elements[0].PrintParams;
    print.Title.Set(Title);
    print.Object.Set("Budynek mieszkalny jednorodzinny");
    print.ProjectNumber.Set("P/01");
    return SaveProjectFile(Comments, File, elements, static_cast<int>(elements.size()), 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_examples <data folder>\n");
        return 2;
    }
    std::string dir = argv[1];
    // "out" becomes "out/", while an empty argument stays empty and the files go to the current
    // folder.
    if (!dir.empty() && dir.back() != '/') dir += '/';

    // A store in memory, so the element defaults do not depend on the settings of the user who
    // runs the program.
    MemorySettingsStore settings;
    const Calculator calc;
    // The second project is built only after the first has been saved, as && skips its whole right
    // side on failure. A failed save returns 1, wrong usage 2.
    const bool ok =
        Write(dir + "Przykład 1.tmbd", "Więźba dachowa",
              {"Więźba dachowa domu jednorodzinnego: dach 40°, dachówka ceramiczna,",
               "śnieg strefa 2, wiatr strefa I."},
              Roof(settings, calc)) &&
        Write(dir + "Przykład 2.tmbd", "Strop drewniany",
              {"Strop drewniany nad parterem domu jednorodzinnego.",
               "Obciążenie stałe 1,5 kN/m2, użytkowe 1,5 kN/m2 i ścianki działowe 0,5 kN/m2."},
              Floor(settings, calc));
    return ok ? 0 : 1;
}
