/*
 * Fills the blocks of an element record with fixed starting values, and takes the print settings
 * partly from the settings store. SetElementDefaults drives the rest: it clears the record, fills
 * the calculation parameters, and derives the joint from them. Order matters there, since the
 * joint reads parameters that must already be set. The Default* functions for the load, buckling,
 * extra and calculation blocks clear their block first, so a field they do not name ends as 0. The
 * joint and print functions do not clear, so what they leave out keeps its earlier value.
 */
#include "project/ElementDefaults.h"

#include <cstring>

#include "project/Settings.h"

namespace {

// Block is taken by reference so that sizeof gives the size of the whole block, not of a pointer.
// The bytes are overwritten without running constructors or destructors, so T must be a plain
// record that owns nothing.
template <typename T>
void Zero(T& Block)
{
    std::memset(static_cast<void*>(&Block), 0, sizeof Block);
}

} // namespace

void DefaultLoadBlock(TDaneDodatkowe& Block)
{
    Zero(Block);
    Block.ReinforcedCheck = 0;
    Block.ChannelType = 0;
    Block.ChannelSize = 5;
    TCeownikRec& c = Block.Channel;
    c.Name.Set("C 80");
    c.H = 80;
    c.B = 45;
    c.Tw = 6;
    c.Tf = 8;
    c.R = 8;
    c.R1 = 4;
    c.Ix = 106;
    c.Iy = 19.4;
    c.Wx = 26.5;
    c.Wy = 6.36;
    Block.OneSided = 1;
    Block.SteelGrade.Set("St3");
    Block.AlphaK = 1.0;
    Block.AlphaKz = 1.0;
    // Each text first gets a string from StrToDllStr in place of the zero bytes left by Zero. The
    // four named texts below replace theirs, so the loop has to run before them.
    for (int i = 0; i < LoadText::Count; ++i) Block.LoadTexts[i] = StrToDllStr("");
    Block.LoadTexts[LoadText::PurlinExtraDeadDef] = StrToDllStr("stale");
    Block.LoadTexts[LoadText::PurlinExtraVariableDef] = StrToDllStr("zmienne");
    Block.LoadTexts[LoadText::BeamDeadDef] = StrToDllStr("stale");
    Block.LoadTexts[LoadText::BeamVariableDef] = StrToDllStr("zmienne");
    Block.WindDefinitionFlag = 1;
    Block.ShowReactions = 1;
}

void DefaultBucklingScheme(TBucklingScheme& Scheme)
{
    Zero(Scheme);
    Scheme.KnownScheme = 1;
    Scheme.SchemeIndex = 0;
    Scheme.TrussCase = 0;
    Scheme.PinConnection = 1;
    Scheme.BracingSpacing = -1.0;
}

void DefaultElementOptions(TDaneWyboczenia& Block)
{
    // Clearing comes first because it covers the nested schemes too; done later it would wipe what
    // DefaultBucklingScheme wrote. Both axes start from the same scheme and the same factor 1.0.
    Zero(Block);
    Block.MuY = 1.0;
    DefaultBucklingScheme(Block.SchemeY);
    Block.MuZ = 1.0;
    DefaultBucklingScheme(Block.SchemeZ);
    Block.PurlinCantilever = 0;
    Block.PurlinCantileverLength = 1.0;
    Block.WindGammaF = 1.5;
    Block.WindStandard = 1;
    Block.WindAz1.Z = 10.0;
}

void DefaultElementExtra(TDaneDodatkowe2& Block)
{
    Zero(Block);
    Block.SlopeB = 30.0;
    Block.SnowBByHand = 1;
    Block.WindSuctionBByHand = 1;
    Block.WindPressureBByHand = 1;
    Block.DimensionsSide = 0;
    // Zero left these entries as raw zero bytes; each one is given a StrToDllStr string here.
    for (int i = 0; i < SideBText::Count; ++i) Block.SideBTexts[i] = StrToDllStr("");
    Block.PurlinVariableDuration = 2;
    Block.InsulationFrom = 0;
    Block.InsulationTo = 1.0;
}

void MakeConnectionBlock(const TParametryObliczen& Params, TDaneLacznika& Block)
{
    Block.Member1TimberType = Params.TimberType;
    Block.Member2TimberType = Params.TimberType;
    // The class is passed on in its stored form, without a conversion to text and back.
    Block.Member1Class.SetRaw(Params.TimberClass.Raw());
    Block.Member2Class.SetRaw(Params.TimberClass.Raw());
    Block.ServiceClass = Params.ServiceClass;
    Block.LoadDurationClass = Params.LoadDurationClass;
    Block.Thickness1 = Params.Width;
    Block.Thickness2 = Params.Width;
    Block.Diameter = Params.FastenerDiameter;
    Block.FastenerKind = Params.FastenerKind;
    Block.PlateThickness = 2.0;
    Block.Length = 75.0;
    Block.Angle1 = 0;
    Block.Angle2 = 0;
    Block.JointType = 0;
    Block.BoltClass = 0;
    Block.SteelTimberType = 0;
    Block.TimberTimberType = 1;
}

void DefaultCalcParams(TParametryObliczen& P)
{
    Zero(P);
    P.Kind = 0;
    P.TimberType = 0;
    P.ServiceClass = 1;
    P.LoadDurationClass = 0;
    P.TimberClass.Set("C30");
    P.FlatCut = 1.0f;
    P.Width = 5.0;
    P.Height = 10.0;
    P.NotchDepth = 3.0;
    P.UpperWidth = 10.0;
    P.UpperHeight = 5.0;
    P.LowerWidth = 10.0;
    P.LowerHeight = 5.0;
    P.PackingThickness = 5.0;
    P.PackingSpacing = 100.0;
    P.SectionShape = 1;
    P.FastenerKind = 4;
    P.Reserved880 = 100.0;
    P.FastenerDiameter = 4.0;
    P.FastenerSpacing = 100.0;
    P.Span = 3.0;
    P.CheckKind = 4;
    P.BearingEdgeDistance = 100.0;
    P.BearingLength = 100.0;
    P.BearingSpacing = 150.0;
    P.BearingAngle = 45.0;
    P.EffectiveHeight = 10.0;
    P.ChamferStart = 10.0;
    P.NotchOnTensionEdge = 1;
    P.WeakeningCase = 2;
    P.LoadLevel = 0.5;
    P.LateralLength = 5.0;
    P.BucklingLengthY = 5.0;
    P.BucklingLengthZ = 5.0;
    P.NetArea = 50.0;
    P.SlendernessLimit = 150.0;
    P.BattenSpacing = 0.33;
    P.BattenScheme = 1;
    P.RafterSelfWeight = 1;
    P.CantileverLength = 0.9;
    P.MiddleLength = 3.0;
    P.UpperLength = 1.0;
    P.RoofSlope = 27.5;
    P.Spacing = 0.9;
    P.DimensionsInPlan = 1;
    P.DeadLoadGammaF = 1.1;
    P.InsulationGammaF = 1.2;
    P.AssemblyForce = 1.0;
    P.AssemblyForceGammaF = 1.2;
    P.SnowMediumTerm = 1;
    P.HipRafterSelfWeight = 1;
    P.Altitude = 300.0;
    P.WindPN77.Z = 10.0;
    P.SnowStandard = 1;
    P.InsulationRange = 1;
    P.AutoLoadUpdate = 1;
    P.DeadLoadByHand = 1;
    P.SnowByHand = 1;
    P.WindByHand = 1;
    P.InsulationByHand = 1;
    P.PurlinSpan = 4.5;
    P.StrutDistance = 0.9;
    P.PurlinType = 1;
    P.PurlinDeadGammaF = 1.1;
    P.PurlinSelfWeight = 1;
    P.PurlinExtraDeadGammaF = 1.2;
    P.PurlinExtraVariableGammaF = 1.4;
    // The two purlin segments copy lengths set further up, so they become 3.0 and 1.0. Moved above
    // those assignments they would copy the zeros left by Zero.
    P.PurlinSegmentL1 = P.MiddleLength;
    P.PurlinSegmentL2 = P.UpperLength;
    P.SnowGammaF = 1.5;
    P.GirderLength = 12.4;
    P.GirderHeight = 40.0;
    P.GirderType = 1;
    P.DeflectionLimit = -2.0;
    P.BeamScheme = 0;
    P.EffectiveSpan = 3.0;
    P.SupportWidth = 10.0;
    P.BeamSelfWeight = 1;
    P.BeamVariableDuration = 1;
    P.BeamDeadGammaF = 1.1;
    P.BeamVariableGammaF = 1.4;
}

void DefaultPrintParams(const SettingsStore& Store, TParametryWydruku& Print)
{
    Print.FirstPage = 1;
    Print.PageCount = 100;
    Print.Author.Set(ReadDefaultName(Store));
    Print.Title.Set("");
    Print.Object.Set("");
    Print.ProjectNumber.Set("");
    Print.CommentPlacement = 0;
    // The layout is read into a local and clamped before it is stored, so a size out of range in
    // the settings does not reach Print.
    TDrawingLayout layout;
    ReadDrawingLayout(Store, std::string(kProductKey), layout);
    ClampDrawingLayout(layout);
    Print.Layout = layout;
    // Only six values are listed and the language sets the rest to 0: flags 0 to 3 and 5 are on,
    // flag 4 and flags 6 to 17 are off.
    static constexpr std::uint8_t kFlags[18] = {1, 1, 1, 1, 0, 1};
    for (int i = 0; i < 18; ++i) Print.Flags[i] = kFlags[i];
}

void SetElementDefaults(const SettingsStore& Store, TElementRec& Element)
{
    // This also settles what the later calls leave alone: the joint's first byte and the print
    // flags beyond the first 18 become 0 here.
    Zero(Element);
    Element.Name.Set("Element 1");
    DefaultCalcParams(Element.Params);
    DefaultLoadBlock(Element.Extra);
    MakeConnectionBlock(Element.Params, Element.Connection);
    // Replaces the 4.0 that MakeConnectionBlock has just copied from Params.FastenerDiameter, so
    // this line must follow that call. The parameter itself stays 4.0.
    Element.Connection.Diameter = 3.2;
    DefaultPrintParams(Store, Element.PrintParams);
    DefaultElementOptions(Element.Buckling);
    DefaultElementExtra(Element.Extra2);
}
