#pragma once
// The result of one element calculation. Every element kind's calculation writes the
// fields of its own kind and returns a status that the caller stores in Status. The
// record is a plain value copied whole by assignment; nobody clears it between
// calculations, so a reader reads only the fields of the element's own kind.
// Units as stored: mostly SI (Pa, m, m², m³, m⁴, kg/m, N·m); exceptions at the field.

#include <array>
#include <cstdint>
#include <string>

#include "materials/timber/KlasaDrewna.h"

// One sample of the rafter envelope: design moment (N·m) and final deflection (mm).
struct TEnvelopePair {
    double M = 0;
    double u = 0;
    bool operator==(const TEnvelopePair&) const = default;
};

inline constexpr int RafterSampleCount = 91;

struct TWynikiObliczen {
    // 1. Head
    std::uint8_t Status = 0;  // status code, CalcStatus.h
    TKlasaDrewna TimberClass; // class record used (fastener joint: first member)

    // 2. Section values
    double Area = 0;              // A, m²
    double InertiaY = 0;          // I_y, m⁴ (built-up: effective)
    double InertiaZ = 0;          // I_z, m⁴
    double ModulusY = 0;          // W_y, m³
    double ModulusYNotched = 0;   // W_y reduced by the notch, m³
    double ModulusZ = 0;          // W_z, m³
    double MassPerMetre = 0;      // A·ρ_k, kg/m
    double SectionDepth = 0;      // depth for the size factor, m
    std::uint8_t BuiltUp = 0;     // 1 for built-up shapes 3..6
    double OffsetA2 = 0;          // a₂ of the gamma method, m
    std::uint8_t SolidTimber = 0; // 1 for solid softwood or hardwood
    std::uint8_t SlenderY = 0;    // λ_rel,y > 0.5
    std::uint8_t SlenderZ = 0;    // λ_rel,z > 0.5

    // 3. Design values and ratios of the section checks
    double Fc0d = 0;
    double KcY = 0, KcZ = 0;
    double SigmaC0d = 0;
    double SigmaC0dByKcY = 0, SigmaC0dByKcZ = 0;
    double Km = 0;
    double Fc90d = 0;
    double Ft90d = 0;
    double Kvol = 0;
    double RatioShearTension90 = 0;
    double RatioShearTyped = 0;
    double RatioTension90 = 0;
    double FcAlphad = 0;
    double Kc90 = 0;
    double SigmaT0d = 0;
    double Ft0d = 0;
    double SigmaMyd = 0, SigmaMzd = 0;
    double FmYd = 0, FmZd = 0;
    double RatioTorsionShear = 0;
    double RatioTorsion = 0;
    double RatioShearSquared = 0;
    double Bending2Axial = 0, Bending2Z = 0, Bending2Y = 0, RatioBending2 = 0;
    double Bending1Axial = 0, Bending1Z = 0, Bending1Y = 0, RatioBending1 = 0;
    double RatioTension0 = 0;
    double TensionBendZ1 = 0, TensionBendY1 = 0, RatioTensionBending1 = 0;
    double RatioTension0b = 0;
    double TensionBendZ2 = 0, TensionBendY2 = 0, RatioTensionBending2 = 0;
    double CompressionTermY = 0;
    double CompressionBendZ1 = 0, CompressionBendY1 = 0, RatioCompressionBending1 = 0;
    double CompressionTermZ = 0;
    double CompressionBendZ2 = 0, CompressionBendY2 = 0, RatioCompressionBending2 = 0;
    double LambdaRelMY = 0, KcritY = 0, LambdaRelMZ = 0, KcritZ = 0;
    double LambdaY = 0, LambdaZ = 0;
    double LambdaYRatio = 0, LambdaZRatio = 0;
    double DesignArea = 0;    // A_d, m²
    double ShearStress = 0;   // τ_d, Pa
    double TorsionStress = 0; // τ_tor, Pa
    double Fvd = 0;
    double Kv = 0;

    // 4. Battens
    double BattenDeflection = 0;              // governing √(u_z² + u_y²), m
    double BattenDeflectionLimit = 0;         // m
    std::int32_t GoverningUlsCombination = 0; // shared by kinds 1..4
    std::int32_t BattenSlsCombination = 0;    // 1 A, 2 B, 3 D, 4 E
    double BattenMy = 0, BattenMz = 0;        // kNm

    // 5. Rafter series
    std::array<TEnvelopePair, RafterSampleCount> RafterEnvelopeMax{};
    std::array<TEnvelopePair, RafterSampleCount> RafterEnvelopeMin{};

    // 6. Governing bending values
    double SpanMoment = 0; // N·m (rafters) or kNm (beam)
    double SpanStress = 0, SpanFmd = 0;
    double SupportMoment = 0; // N·m (rafters) or kNm (beam)
    double SupportFmd = 0, SupportStress = 0;
    double SpanRatio = 0, SupportRatio = 0;

    // 7. Deflection, mm
    double DeflGov = 0;
    double DeflGovLimit = 0;
    double DeflSpanGov = 0, DeflSpanGovLimit = 0;
    double DeflExtremeCantilever = 0, DeflExtremeMiddle = 0, DeflExtremeUpper = 0;
    std::uint8_t DeflGovSegment = 0;
    std::uint8_t DeflSpanGovSegment = 0;

    // 8. Purlin
    double MySpan = 0, MzSpan = 0;                                     // N·m
    double MySupport = 0, MzSupport = 0;                               // N·m
    double PurlinUz = 0, PurlinUy = 0, PurlinUfin = 0, PurlinUnet = 0; // m
    double PurlinCantUz = 0, PurlinCantUy = 0, PurlinCantUfin = 0, PurlinCantUnet = 0;
    std::uint8_t PurlinSupportGoverns = 0;
    std::string PurlinDeflCombination;     // UTF-8, at most 255 characters
    std::string PurlinCantDeflCombination; // UTF-8, at most 255 characters

    // 9. Beam
    double BeamVmax = 0;              // kN
    double BeamRmax = 0;              // kN
    double BeamSigmaC90 = 0;          // MPa
    std::int32_t BeamRmaxSupport = 0; // 1-based

    // 10. Built-up sections
    std::uint8_t PartExceeded = 0;
    std::int32_t GoverningPart = 0;
    double GoverningPartStress = 0;   // Pa, positive compression
    double GoverningPartStrength = 0; // Pa
    double GoverningPartRatio = 0;

    // 11. Beam reinforced with steel channels
    double SteelShareV = 0, TimberShareV = 0;
    double SteelShareH = 0, TimberShareH = 0;
    double ChannelMRx = 0, ChannelMRy = 0; // kNm
    double ChannelRatioX = 0, ChannelRatioY = 0;

    // 12. Reactions, kN
    std::array<double, 3> ReactionVMax{}, ReactionVMin{};
    std::array<double, 3> ReactionHMax{}, ReactionHMin{};

    // 13. Dowel-type fasteners
    double FastenerRd = 0;           // kN
    double FastenerAnchorage = 0;    // m
    double FastenerAnchorageMin = 0; // m
    TKlasaDrewna TimberClass2;

    bool operator==(const TWynikiObliczen&) const = default;
};
