#pragma once
// TParametryObliczen: the calculation parameters of an element. Units as entered:
// section dimensions cm, member lengths m, forces kN, moments kNm, line loads kN/m,
// area loads kN/m², stresses MPa, angles degrees.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/record/RecordLayout.h"
#include "model/record/ShortString.h"
#include "model/record/SubRecords.h"
#include "model/record/Unaligned.h"

// Where the block lies in the element record.
inline constexpr std::size_t kParamsOffset = 524;

#pragma pack(push, 1)
struct TParametryObliczen {
    Unaligned<std::int32_t> Kind;       // TTrybObliczen, 0 to 9
    Unaligned<std::int32_t> TimberType; // 0 softwood, 1 glulam of softwood, 2 poplar, 3 hardwood, 4
                                        // homogeneous GL, 5 combined GL, 6 user
    Unaligned<std::int32_t> ServiceClass; // service class 1 to 3 coded 0 to 2
    Unaligned<std::int32_t>
        LoadDurationClass; // 0 stałe, 1 długotrwałe, 2 średniotrwałe, 3 krótkotrwałe, 4 chwilowe
    ShortString<255> TimberClass; // timber strength class name
    std::uint8_t Reserved796;     // always 0; not used
    std::uint8_t Reserved797;     // always 0; not used
    std::uint8_t Reserved798;     // always 0; not used
    Unaligned<float> FlatCut;     // cut height c of a flattened round section, cm (4-byte single)
    std::uint8_t DoubleSection;   // two members side by side (purlins, hip and valley rafters)
    Unaligned<double> Width;      // section width b, cm; middle member b₂ of a built-up section
    Unaligned<double>
        Height; // section height h, cm; diameter d of a round section; middle member h₂
    Unaligned<double> NotchDepth;       // depth t_k of the rafter notch at its supports, cm
    Unaligned<double> UpperWidth;       // built-up section: width b₁ of the upper member, cm
    Unaligned<double> UpperHeight;      // built-up section: height h₁ of the upper member, cm
    Unaligned<double> LowerWidth;       // built-up section: width b₃ of the lower member, cm
    Unaligned<double> LowerHeight;      // built-up section: height h₃ of the lower member, cm
    Unaligned<double> PackingThickness; // double section with packings: packing thickness a, cm
    Unaligned<double> PackingSpacing;   // double section with packings: packing spacing l₁, cm
    std::uint8_t SectionShape;          // section shape 1 to 10
    std::uint8_t FastenerKind;     // fasteners of a built-up section, 0 to 6 (input offers 1 to 4)
    std::uint8_t Reserved878[2];   // not written and not used
    Unaligned<double> Reserved880; // written as 100.0 in new elements; not used
    Unaligned<double> FastenerDiameter; // fastener diameter d of a built-up section, mm
    Unaligned<double> FastenerSpacing;  // fastener spacing s₁ of a built-up section, mm
    Unaligned<double> Span;             // span l of a built-up member, height l_col of a column, m
    Unaligned<std::int32_t> CheckKind;  // check of the section design, 0 to 11
    Unaligned<double> TauD;             // design shear stress τ_d, MPa
    Unaligned<double> SigmaT90d; // design tension stress perpendicular to the grain σ_t,90,d, MPa
    Unaligned<double> SigmaC90d; // design compression stress perpendicular/oblique σ_c,90,d, MPa
    Unaligned<double>
        BearingEdgeDistance;          // distance a of the loaded length from the element's edge, mm
    Unaligned<double> BearingLength;  // loaded length l, mm
    Unaligned<double> BearingSpacing; // spacing l₁ of the loaded lengths, mm
    Unaligned<double> BearingAngle;   // angle α of oblique compression, degrees
    std::uint8_t
        BearingPerpendicular; // 1 compression perpendicular to the grain, 0 oblique to the grain
    Unaligned<double> EffectiveHeight; // effective section height h_e at a notched support, cm
    Unaligned<double> ChamferLength; // length a of the chamfer of a notch ("Długość skosu"), cm
    Unaligned<double>
        ChamferStart; // distance x from the support point to the start of the chamfer, cm
    std::uint8_t
        NotchOnTensionEdge;        // 1 the notch is on the tension edge, 0 on the compression edge
    std::uint8_t NotchedSupport;   // beam notched at the support ("Belka podcięta na podporze")
    std::uint8_t StrengthIncrease; // raise bending and tension strengths for the section depth
    std::uint8_t CheckStability;   // check lateral-torsional stability (battens: stability)
    std::uint8_t SectionWeakening; // the section is weakened; `NetArea` is then the user's value
    std::uint8_t WeakeningCase;  // 0 symmetric, 1 asymmetric weakenings clear of the edges, 2 other
    Unaligned<double> LoadLevel; // 0.5 top surface, 0 axis, -0.5 bottom surface
    Unaligned<double> LateralLength;   // design length l_d for lateral-torsional buckling, m
    Unaligned<double> BucklingLengthY; // buckling length l_ey, m
    Unaligned<double> BucklingLengthZ; // buckling length l_ez, m
    Unaligned<double> NetArea;         // net area A_n, cm²
    Unaligned<double> Nc;              // compressive force N_c, kN
    Unaligned<double> Nt;              // tensile force N_t, kN
    Unaligned<double> My;              // bending moment M_y, kNm
    Unaligned<double> Mz;              // bending moment M_z, kNm
    Unaligned<double> V;               // shear force V, kN
    Unaligned<double> Mtor;            // torsional moment M_tor, kNm
    Unaligned<double>
        SlendernessLimit;            // limit slenderness λ_gr (the input offers 150, 175 and 200)
    Unaligned<double> BattenSpacing; // batten spacing a₁, m
    std::uint8_t BattenScheme;       // 0 single-span, 1 two-span batten
    std::uint8_t RafterSelfWeight;   // add the rafter's self-weight automatically
    std::uint8_t DifferentSlopes;    // hip or valley rafter between roof sides of different slopes
    std::uint8_t Reserved1110;       // not written and not used
    Unaligned<double> CantileverLength; // rafter segment l_w, the eaves cantilever, m
    Unaligned<double> MiddleLength;     // rafter segment l_d, the middle segment, m
    Unaligned<double> UpperLength;      // rafter segment l_g, the upper segment, m
    Unaligned<double> RoofSlope;        // roof slope α, degrees (hip/valley: side A)
    Unaligned<double> Spacing;          // spacing a of rafters, and of the supports of battens, m
    std::uint8_t DimensionsInPlan;      // 1 rafter segment lengths in plan, 0 along the roof plane
    std::uint8_t ValleyRafter;          // 1 valley rafter, 0 hip rafter
    std::uint8_t FoldedRafter;          // hip or valley rafter jointed over the support
    Unaligned<double> BattenDeadLoad;   // roof dead load g_k for battens, kN/m²
    Unaligned<double>
        RoofDeadLoad; // roof dead load g_k for rafters and hip or valley rafters, kN/m²
    Unaligned<double> InsulationLoad; // insulation load g_kk, kN/m²
    Unaligned<double> SnowLoad;       // snow load S_k, kN/m²; the greater of the two cases
    Unaligned<double>
        SnowLoadCase1; // snow on the first slope (C1; left slope of a ridge purlin), kN/m²
    Unaligned<double>
        SnowLoadCase2; // snow on the second slope (C2; right slope of a ridge purlin), kN/m²
    Unaligned<double> WindPressure; // wind pressure p_k (+), kN/m²
    Unaligned<double>
        WindLoadCase1; // wind load on the windward slope, variant I, kN/m² (ridge purlin)
    Unaligned<double>
        WindLoadCase2; // wind load on the windward slope, variant II, kN/m² (ridge purlin)
    Unaligned<double> WindLoadCase3;       // wind load on the leeward slope, kN/m² (ridge purlin)
    Unaligned<double> DeadLoadGammaF;      // partial factor γ_f of the roof dead load
    Unaligned<double> InsulationGammaF;    // partial factor γ_f of the insulation load
    Unaligned<double> AssemblyForce;       // concentrated assembly force F_k on battens, kN
    Unaligned<double> AssemblyForceGammaF; // partial factor γ_f of F_k
    std::uint8_t SnowMediumTerm;           // treat snow as a medium-term load
    std::uint8_t Renovation;          // renovated old building: deflection limit 1.5 times larger
    std::uint8_t HipRafterSelfWeight; // add the hip or valley rafter's self-weight automatically
    Unaligned<double> Altitude;    // altitude H above sea level used by the snow and wind loads, m
    ShortString<255> CoveringName; // name of the roof covering chosen from the dead-load tables
    ShortString<255> InsulationName;    // name of the insulation chosen from the insulation table
    std::uint8_t CoveringIsUser;        // the covering comes from the user's table
    TWindParams WindPN77;               // wind case for PN-77/B-02011 (11 bytes)
    TSnowParams SnowPN80;               // snow case for PN-80/B-02010 (2 bytes)
    TSnowParams SnowAz1;                // snow case for PN-80/B-02010/Az1 (2 bytes)
    std::uint8_t SnowStandard;          // 0 PN-80/B-02010, 1 PN-80/B-02010 with its amendment Az1
    std::uint8_t InsulationRange;       // where the insulation acts on a rafter, 0 to 4
    std::uint8_t AutoLoadUpdate;        // recompute snow and wind when the slope changes
    std::uint8_t DeadLoadByHand;        // 1 typed, 0 from a load window or definition
    std::uint8_t SnowByHand;            // 1 typed, 0 from a load window or definition
    std::uint8_t WindByHand;            // 1 typed, 0 from a load window or definition
    std::uint8_t InsulationByHand;      // 1 typed, 0 from a load window or definition
    Unaligned<double> PurlinSpan;       // purlin: spacing of the columns l, m
    Unaligned<double> StrutDistance;    // purlin: distance a_m of the strut support, m
    Unaligned<std::int32_t> PurlinType; // purlin support type 1 to 6
    Unaligned<double> PurlinDeadLoad;   // purlin: dead load G_k, kN/m
    Unaligned<double> PurlinSnowLoad;   // purlin: snow load S_k, kN/m
    Unaligned<double> PurlinWindY; // variant I, input "W_k,z_", added to the vertical load, kN/m
    Unaligned<double> PurlinWindZ; // variant I, input "W_k,y_", horizontal (absolute value), kN/m
    Unaligned<double> PurlinDeadGammaF;          // purlin: partial factor γ_f of the dead load
    std::uint8_t PurlinSelfWeight;               // add the purlin's self-weight automatically
    std::uint8_t PurlinExtraLoad;                // the purlin carries an additional load
    Unaligned<double> PurlinExtraDead;           // additional permanent load G_k,z, kN/m
    Unaligned<double> PurlinExtraVariable;       // additional variable load Q_k,z, kN/m
    Unaligned<double> PurlinExtraDeadGammaF;     // partial factor γ_f of G_k,z
    Unaligned<double> PurlinExtraVariableGammaF; // partial factor γ_f of Q_k,z
    Unaligned<double> PurlinSegmentL1; // purlin-load dialog: rafter segment l1 below the purlin, m
    Unaligned<double> PurlinSegmentL2; // purlin-load dialog: rafter segment l2 above the purlin, m
    Unaligned<std::int32_t>
        PurlinInsulationRange;              // 0 segment l1, 1 segment l2, 2 whole rafter, 3 none
    Unaligned<std::int16_t> PurlinPosition; // purlin-load dialog: position of the purlin, 0 to 5
    Unaligned<double> SnowGammaF;           // partial factor γ_f of snow
    Unaligned<double> GirderLength;         // glued laminated girder: total length l_c, m
    Unaligned<double> GirderHeight;         // glued laminated girder: height h at the support, cm
    Unaligned<std::int16_t> GirderType;     // girder type 0 to 3
    std::uint8_t UnlimitedThickness;        // fastener joint: member 1 of unlimited thickness
    std::uint8_t HipRafterOption; // bit n (value 1 << (n-1)) set: no roof-plane support on line n
                                  // (A: 1-3, B: 4-6)
    Unaligned<double> DeflectionLimit;  // > 0 limit in cm; 0, -1 ... -6 select span/150, 200, 250,
                                        // 300, 350, 400, 500
    Unaligned<std::int32_t> BeamScheme; // static scheme of a beam, 0 to 4
    Unaligned<double>
        EffectiveSpan; // effective span l_eff of a beam, deflection checks and girder, m
    Unaligned<double> SupportWidth; // width b of a beam's supports, cm
    std::uint8_t BeamSelfWeight;    // add the beam's self-weight automatically
    Unaligned<std::int32_t>
        BeamVariableDuration;             // load-duration class of the variable load, 0 to 4
    Unaligned<double> BeamDeadLoad;       // beam permanent load g_k, kN/m
    Unaligned<double> BeamVariableLoad;   // beam variable load q_k, kN/m
    Unaligned<double> BeamDeadGammaF;     // partial factor γ_f of g_k
    Unaligned<double> BeamVariableGammaF; // partial factor γ_f of q_k
};
#pragma pack(pop)

static_assert(sizeof(TParametryObliczen) == 1497);
static_assert(std::is_trivially_copyable_v<TParametryObliczen> &&
              std::is_standard_layout_v<TParametryObliczen>);

// Element offset, block offset.
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Kind, 524, 0);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, TimberType, 528, 4);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, ServiceClass, 532, 8);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, LoadDurationClass, 536, 12);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, TimberClass, 540, 16);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Reserved796, 796, 272);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Reserved797, 797, 273);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Reserved798, 798, 274);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, FlatCut, 799, 275);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, DoubleSection, 803, 279);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Width, 804, 280);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Height, 812, 288);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, NotchDepth, 820, 296);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, UpperWidth, 828, 304);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, UpperHeight, 836, 312);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, LowerWidth, 844, 320);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, LowerHeight, 852, 328);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PackingThickness, 860, 336);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PackingSpacing, 868, 344);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SectionShape, 876, 352);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, FastenerKind, 877, 353);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Reserved878, 878, 354);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Reserved880, 880, 356);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, FastenerDiameter, 888, 364);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, FastenerSpacing, 896, 372);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Span, 904, 380);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, CheckKind, 912, 388);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, TauD, 916, 392);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SigmaT90d, 924, 400);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SigmaC90d, 932, 408);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BearingEdgeDistance, 940, 416);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BearingLength, 948, 424);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BearingSpacing, 956, 432);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BearingAngle, 964, 440);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BearingPerpendicular, 972, 448);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, EffectiveHeight, 973, 449);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, ChamferLength, 981, 457);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, ChamferStart, 989, 465);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, NotchOnTensionEdge, 997, 473);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, NotchedSupport, 998, 474);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, StrengthIncrease, 999, 475);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, CheckStability, 1000, 476);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SectionWeakening, 1001, 477);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, WeakeningCase, 1002, 478);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, LoadLevel, 1003, 479);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, LateralLength, 1011, 487);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BucklingLengthY, 1019, 495);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BucklingLengthZ, 1027, 503);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, NetArea, 1035, 511);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Nc, 1043, 519);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Nt, 1051, 527);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, My, 1059, 535);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Mz, 1067, 543);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, V, 1075, 551);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Mtor, 1083, 559);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SlendernessLimit, 1091, 567);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BattenSpacing, 1099, 575);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BattenScheme, 1107, 583);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, RafterSelfWeight, 1108, 584);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, DifferentSlopes, 1109, 585);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Reserved1110, 1110, 586);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, CantileverLength, 1111, 587);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, MiddleLength, 1119, 595);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, UpperLength, 1127, 603);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, RoofSlope, 1135, 611);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Spacing, 1143, 619);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, DimensionsInPlan, 1151, 627);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, ValleyRafter, 1152, 628);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, FoldedRafter, 1153, 629);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BattenDeadLoad, 1154, 630);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, RoofDeadLoad, 1162, 638);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, InsulationLoad, 1170, 646);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowLoad, 1178, 654);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowLoadCase1, 1186, 662);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowLoadCase2, 1194, 670);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, WindPressure, 1202, 678);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, WindLoadCase1, 1210, 686);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, WindLoadCase2, 1218, 694);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, WindLoadCase3, 1226, 702);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, DeadLoadGammaF, 1234, 710);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, InsulationGammaF, 1242, 718);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, AssemblyForce, 1250, 726);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, AssemblyForceGammaF, 1258, 734);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowMediumTerm, 1266, 742);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Renovation, 1267, 743);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, HipRafterSelfWeight, 1268, 744);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, Altitude, 1269, 745);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, CoveringName, 1277, 753);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, InsulationName, 1533, 1009);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, CoveringIsUser, 1789, 1265);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, WindPN77, 1790, 1266);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowPN80, 1801, 1277);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowAz1, 1803, 1279);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowStandard, 1805, 1281);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, InsulationRange, 1806, 1282);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, AutoLoadUpdate, 1807, 1283);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, DeadLoadByHand, 1808, 1284);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowByHand, 1809, 1285);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, WindByHand, 1810, 1286);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, InsulationByHand, 1811, 1287);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinSpan, 1812, 1288);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, StrutDistance, 1820, 1296);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinType, 1828, 1304);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinDeadLoad, 1832, 1308);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinSnowLoad, 1840, 1316);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinWindY, 1848, 1324);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinWindZ, 1856, 1332);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinDeadGammaF, 1864, 1340);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinSelfWeight, 1872, 1348);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinExtraLoad, 1873, 1349);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinExtraDead, 1874, 1350);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinExtraVariable, 1882, 1358);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinExtraDeadGammaF, 1890, 1366);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinExtraVariableGammaF, 1898, 1374);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinSegmentL1, 1906, 1382);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinSegmentL2, 1914, 1390);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinInsulationRange, 1922, 1398);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, PurlinPosition, 1926, 1402);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SnowGammaF, 1928, 1404);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, GirderLength, 1936, 1412);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, GirderHeight, 1944, 1420);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, GirderType, 1952, 1428);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, UnlimitedThickness, 1954, 1430);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, HipRafterOption, 1955, 1431);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, DeflectionLimit, 1956, 1432);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BeamScheme, 1964, 1440);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, EffectiveSpan, 1968, 1444);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, SupportWidth, 1976, 1452);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BeamSelfWeight, 1984, 1460);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BeamVariableDuration, 1985, 1461);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BeamDeadLoad, 1989, 1465);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BeamVariableLoad, 1997, 1473);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BeamDeadGammaF, 2005, 1481);
LUMORA_BLOCK_AT(TParametryObliczen, kParamsOffset, BeamVariableGammaF, 2013, 1489);
