/*
 * Gives access to the input fields of the packed element record by name. A static table, built by
 * macros from the struct declarations, holds the offset, size, type and input span of each listed
 * field. A caller finds a row with FindRecordField or walks RecordFields, then passes it with a
 * record to the number or text functions. Those add the row's offset to the record's address and
 * copy bytes in the row's type, converting numbers through double and text between UTF-8 and
 * Windows-1250. They do not check values against the row's span; that is left to the caller.
 */
#include "model/record/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "model/record/Cp1250.h"

namespace {

// Maps a field's declared type to its TFieldType tag. The general template has no body, so a table
// row for a field of another type fails to compile instead of getting a wrong tag.
template <class T>
struct TypeOf;
template <>
struct TypeOf<std::uint8_t> {
    static constexpr TFieldType Value = TFieldType::U8;
};
template <>
struct TypeOf<Unaligned<std::int16_t>> {
    static constexpr TFieldType Value = TFieldType::I16;
};
template <>
struct TypeOf<Unaligned<std::int32_t>> {
    static constexpr TFieldType Value = TFieldType::I32;
};
template <>
struct TypeOf<Unaligned<float>> {
    static constexpr TFieldType Value = TFieldType::F32;
};
template <>
struct TypeOf<Unaligned<double>> {
    static constexpr TFieldType Value = TFieldType::F64;
};
// Strings of every capacity share one tag. The text functions recover the capacity from the row's
// size, which is N + 1 with the length byte.
template <std::size_t N>
struct TypeOf<ShortString<N>> {
    static constexpr TFieldType Value = TFieldType::Text;
};

// Builds one row. The offset is that of the block in the record plus that of the field in the
// block, and the name is the two spellings joined by a dot. Field may be a path into a nested
// struct: Channel.H under Extra becomes "Extra.Channel.H". The declval expressions stand only in
// sizeof and decltype, so no record is created. Renaming a struct field also renames its row, and
// callers that look it up by string then get nullptr.
#define LUMORA_IN(Block, Type, Field, Lo, Hi)                                                      \
    TRecordField                                                                                   \
    {                                                                                              \
#Block "." #Field, offsetof(TElementRec, Block) + offsetof(Type, Field),                   \
            sizeof(std::declval <Type>().Field),                                                   \
            TypeOf < std::remove_cvref_t < decltype(std::declval <Type>().Field)>> ::Value, Lo, Hi \
    }
// Each short macro fixes a block and its struct, so that a row states only the field and its span.
// They are undefined right after the table, as such short names would otherwise rewrite later code
// of the form P(...) or B(...).
#define P(Field, Lo, Hi) LUMORA_IN(Params, TParametryObliczen, Field, Lo, Hi)
#define X(Field, Lo, Hi) LUMORA_IN(Extra, TDaneDodatkowe, Field, Lo, Hi)
#define C(Field, Lo, Hi) LUMORA_IN(Connection, TDaneLacznika, Field, Lo, Hi)
#define B(Field, Lo, Hi) LUMORA_IN(Buckling, TDaneWyboczenia, Field, Lo, Hi)
#define E2(Field, Lo, Hi) LUMORA_IN(Extra2, TDaneDodatkowe2, Field, Lo, Hi)
// For texts that lie directly in the record: there is no block offset to add, and the name has no
// prefix, as in "Name".
#define T(Field)                                                                                   \
    TRecordField                                                                                   \
    {                                                                                              \
#Field, offsetof(TElementRec, Field), sizeof(TElementRec::Field), TFieldType::Text, 0, 255 \
    }
// The bounds 0 and 255 are written out here, not derived from the field. The cut in SetRecordText
// follows the row's size instead.
#define PT(Field) P(Field, 0, 255)
#define XT(Field) X(Field, 0, 255)
#define CT(Field) C(Field, 0, 255)

// The order of the rows is the order callers see through RecordFields, so a new numeric field
// belongs at its place within its block. Lo and Hi may differ from what a text table accepts:
// PurlinType starts at 1 here, although kPurlinSupportTexts also has an entry for 0. The type and
// size follow the struct by themselves, but the span must be kept up by hand.
const TRecordField kFields[] = {
    P(TimberType, 0, 6),
    P(ServiceClass, 0, 2),
    P(LoadDurationClass, 0, 4),
    P(FlatCut, 0, 5),
    P(DoubleSection, 0, 1),
    P(Width, 2, 30),
    P(Height, 2, 60),
    P(NotchDepth, 0, 5),
    P(UpperWidth, 2, 30),
    P(UpperHeight, 2, 30),
    P(LowerWidth, 2, 30),
    P(LowerHeight, 2, 30),
    P(PackingThickness, 1, 10),
    P(PackingSpacing, 20, 200),
    P(SectionShape, 1, 10),
    P(FastenerKind, 0, 6),
    P(FastenerDiameter, 2, 20),
    P(FastenerSpacing, 20, 300),
    P(Span, 0.5, 10),
    P(CheckKind, 0, 11),
    P(TauD, 0, 3),
    P(SigmaT90d, 0, 1),
    P(SigmaC90d, 0, 5),
    P(BearingEdgeDistance, 0, 300),
    P(BearingLength, 20, 300),
    P(BearingSpacing, 50, 500),
    P(BearingAngle, 0, 90),
    P(BearingPerpendicular, 0, 1),
    P(EffectiveHeight, 1, 60),
    P(ChamferLength, 0, 30),
    P(ChamferStart, 0, 30),
    P(NotchOnTensionEdge, 0, 1),
    P(NotchedSupport, 0, 1),
    P(StrengthIncrease, 0, 1),
    P(CheckStability, 0, 1),
    P(SectionWeakening, 0, 1),
    P(WeakeningCase, 0, 2),
    P(LoadLevel, -0.5, 0.5),
    P(LateralLength, 0.5, 10),
    P(BucklingLengthY, 0.5, 10),
    P(BucklingLengthZ, 0.5, 10),
    P(NetArea, 10, 1000),
    P(Nc, 0, 200),
    P(Nt, 0, 200),
    P(My, -30, 30),
    P(Mz, -10, 10),
    P(V, -50, 50),
    P(Mtor, 0, 5),
    P(SlendernessLimit, 150, 200),
    P(BattenSpacing, 0.2, 0.5),
    P(BattenScheme, 0, 1),
    P(RafterSelfWeight, 0, 1),
    P(DifferentSlopes, 0, 1),
    P(CantileverLength, 0, 1.5),
    P(MiddleLength, 1, 6),
    P(UpperLength, 0, 3),
    P(RoofSlope, 5, 60),
    P(Spacing, 0.5, 1.2),
    P(DimensionsInPlan, 0, 1),
    P(ValleyRafter, 0, 1),
    P(FoldedRafter, 0, 1),
    P(BattenDeadLoad, 0, 1),
    P(RoofDeadLoad, 0, 1.5),
    P(InsulationLoad, 0, 0.5),
    P(SnowLoad, 0, 3),
    P(SnowLoadCase1, 0, 3),
    P(SnowLoadCase2, 0, 3),
    P(WindPressure, 0, 1),
    P(WindLoadCase1, -1, 1),
    P(WindLoadCase2, -1, 1),
    P(WindLoadCase3, -1, 1),
    P(DeadLoadGammaF, 1, 1.5),
    P(InsulationGammaF, 1, 1.5),
    P(AssemblyForce, 0, 1.5),
    P(AssemblyForceGammaF, 1, 1.5),
    P(SnowMediumTerm, 0, 1),
    P(Renovation, 0, 1),
    P(HipRafterSelfWeight, 0, 1),
    P(Altitude, 0, 1500),
    P(CoveringIsUser, 0, 1),
    P(WindPN77.RoofType, 0, 1),
    P(WindPN77.Zone, 0, 4),
    P(WindPN77.Terrain, 0, 2),
    P(WindPN77.Z, 2, 30),
    P(SnowPN80.Zone, 0, 4),
    P(SnowPN80.Flag, 0, 1),
    P(SnowAz1.Zone, 0, 5),
    P(SnowAz1.Flag, 0, 1),
    P(SnowStandard, 0, 1),
    P(InsulationRange, 0, 4),
    P(AutoLoadUpdate, 0, 1),
    P(DeadLoadByHand, 0, 1),
    P(SnowByHand, 0, 1),
    P(WindByHand, 0, 1),
    P(InsulationByHand, 0, 1),
    P(PurlinSpan, 2, 6),
    P(StrutDistance, 0, 1.5),
    P(PurlinType, 1, 6),
    P(PurlinDeadLoad, 0, 10),
    P(PurlinSnowLoad, 0, 10),
    P(PurlinWindY, -3, 3),
    P(PurlinWindZ, -3, 3),
    P(PurlinDeadGammaF, 1, 1.5),
    P(PurlinSelfWeight, 0, 1),
    P(PurlinExtraLoad, 0, 1),
    P(PurlinExtraDead, 0, 10),
    P(PurlinExtraVariable, 0, 10),
    P(PurlinExtraDeadGammaF, 1, 1.5),
    P(PurlinExtraVariableGammaF, 1, 1.5),
    P(PurlinSegmentL1, 1, 5),
    P(PurlinSegmentL2, 1, 5),
    P(PurlinInsulationRange, 0, 3),
    P(PurlinPosition, 0, 5),
    P(SnowGammaF, 1, 1.5),
    P(GirderLength, 5, 30),
    P(GirderHeight, 20, 100),
    P(GirderType, 0, 3),
    P(UnlimitedThickness, 0, 1),
    P(HipRafterOption, 0, 63),
    P(DeflectionLimit, -6, 5),
    P(BeamScheme, 0, 4),
    P(EffectiveSpan, 1, 10),
    P(SupportWidth, 5, 30),
    P(BeamSelfWeight, 0, 1),
    P(BeamVariableDuration, 0, 4),
    P(BeamDeadLoad, 0, 20),
    P(BeamVariableLoad, 0, 20),
    P(BeamDeadGammaF, 1, 1.5),
    P(BeamVariableGammaF, 1, 1.5),

    X(ReinforcedCheck, 0, 1),
    X(ChannelType, 0, 3),
    X(ChannelSize, 0, 30),
    X(Channel.H, 50, 300),
    X(Channel.B, 30, 100),
    X(Channel.Tw, 4, 12),
    X(Channel.Tf, 6, 16),
    X(Channel.R, 4, 16),
    X(Channel.R1, 2, 8),
    X(Channel.Ix, 20, 8000),
    X(Channel.Iy, 5, 500),
    X(Channel.Wx, 10, 500),
    X(Channel.Wy, 3, 80),
    X(OneSided, 0, 1),
    X(AlphaK, 0.5, 1.5),
    X(AlphaKz, 0.5, 1.5),
    X(Myk, 0, 20),
    X(Mzk, 0, 5),
    X(WindSuction, -1, 0),
    X(PurlinWindYMin, -3, 3),
    X(PurlinWindZMin, -3, 3),
    X(WindSuctionByHand, 0, 1),
    X(TopEndFree, 0, 1),

    C(Member1TimberType, 0, 6),
    C(ServiceClass, 0, 2),
    C(LoadDurationClass, 0, 4),
    C(Member2TimberType, 0, 6),
    C(JointType, 0, 3),
    C(BoltClass, 0, 6),
    C(Diameter, 2, 30),
    C(Thickness1, 1, 20),
    C(Thickness2, 1, 20),
    C(PlateThickness, 1, 20),
    C(Length, 20, 300),
    C(Angle1, 0, 90),
    C(Angle2, 0, 90),
    C(SteelTimberType, 0, 2),
    C(TimberTimberType, 0, 1),
    C(FastenerKind, 0, 6),

    B(MuY, 0.5, 2.5),
    B(SchemeY.KnownScheme, 0, 1),
    B(SchemeY.SchemeIndex, 0, 5),
    B(SchemeY.TrussCase, 0, 3),
    B(SchemeY.PinConnection, 0, 1),
    B(SchemeY.BracingSpacing, -1, 5),
    B(MuZ, 0.5, 2.5),
    B(SchemeZ.KnownScheme, 0, 1),
    B(SchemeZ.SchemeIndex, 0, 5),
    B(SchemeZ.TrussCase, 0, 3),
    B(SchemeZ.PinConnection, 0, 1),
    B(SchemeZ.BracingSpacing, -1, 5),
    B(PurlinCantilever, 0, 1),
    B(PurlinCantileverLength, 0, 1.5),
    B(WindGammaF, 1, 1.5),
    B(WindStandard, 0, 1),
    B(WindAz1.RoofType, 0, 1),
    B(WindAz1.Zone, 0, 2),
    B(WindAz1.Terrain, 0, 4),
    B(WindAz1.Z, 2, 30),

    E2(SlopeB, 5, 60),
    E2(SnowLoadB, 0, 3),
    E2(WindPressureB, 0, 1),
    E2(WindSuctionB, -1, 0),
    E2(SnowBByHand, 0, 1),
    E2(WindSuctionBByHand, 0, 1),
    E2(WindPressureBByHand, 0, 1),
    E2(DimensionsSide, 0, 1),
    E2(PurlinVariableDuration, 0, 4),
    E2(InsulationFrom, 0, 1),
    E2(InsulationTo, 0, 1),

    P(Kind, 0, 9),
    T(Name),
    T(Description),
    PT(TimberClass),
    PT(CoveringName),
    PT(InsulationName),
    XT(SteelGrade),
    E2(AlphaKText, 0, 255),
    CT(Member1Class),
    CT(Member2Class),
};

#undef P
#undef X
#undef C
#undef B
#undef E2
#undef T
#undef PT
#undef XT
#undef CT
#undef LUMORA_IN

// Gives the address of the field's first byte. The offset is not checked, so F must be a row that
// describes TElementRec. The result stays a byte pointer because the packed field may not be
// aligned for its type.
unsigned char* At(TElementRec& E, const TRecordField& F)
{
    return reinterpret_cast<unsigned char*>(&E) + F.Offset;
}
const unsigned char* At(const TElementRec& E, const TRecordField& F)
{
    return reinterpret_cast<const unsigned char*>(&E) + F.Offset;
}

// Copies the bytes out, since reading through a cast pointer would be undefined for an unaligned
// address. V must be the plain type that matches the row's tag.
template <class V>
V Load(const unsigned char* P)
{
    V v;
    std::memcpy(&v, P, sizeof v);
    return v;
}

// The size of V decides how many bytes are overwritten. Callers therefore convert to the exact
// field type first; an int passed for a U8 field would also overwrite the three bytes after it.
template <class V>
void Store(unsigned char* P, V v)
{
    std::memcpy(P, &v, sizeof v);
}

template <class I>
I ToInteger(double V)
{
    // NaN has to be caught first: it fails both range tests below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(V)) return 0;
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    const double r = std::round(V);
    // The limits are applied before the cast, because converting a double outside the integer's
    // range is undefined. For std::uint8_t, 300 gives 255 and -4 gives 0; infinities end at the
    // limits too. A double holds the limits of the 8, 16 and 32-bit types exactly, which would not
    // be true of a 64-bit type.
    if (r <= double(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (r >= double(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(r);
}

float ToFloat(double V)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    // A double such as 1e39 lies outside float's range and its cast would be undefined, so
    // infinity is chosen explicitly. NaN fails both tests and stays NaN through the cast.
    if (V > kMax) return std::numeric_limits<float>::infinity();
    if (V < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(V);
}

} // namespace

std::span<const TRecordField> RecordFields() { return kFields; }

// Compares the full name, case included, row by row. The block prefix matters, since
// "Params.ServiceClass" and "Connection.ServiceClass" are separate rows. The pointer refers to the
// static table, so it stays valid and must not be freed.
const TRecordField* FindRecordField(std::string_view Name)
{
    for (const TRecordField& f : kFields)
        if (f.Name == Name) return &f;
    return nullptr;
}

// A double represents every value of the four narrower types exactly, so reading loses nothing. A
// text row gives 0, which looks like a stored zero; use IsNumberField to tell them apart.
double GetRecordNumber(const TElementRec& E, const TRecordField& F)
{
    const unsigned char* p = At(E, F);
    switch (F.Type) {
    case TFieldType::U8:
        return Load<std::uint8_t>(p);
    case TFieldType::I16:
        return Load<std::int16_t>(p);
    case TFieldType::I32:
        return Load<std::int32_t>(p);
    case TFieldType::F32:
        return Load<float>(p);
    case TFieldType::F64:
        return Load<double>(p);
    case TFieldType::Text:
        break;
    }
    return 0;
}

// Only the limits of the storage type are applied, so a value outside Lo to Hi is still stored.
// What is read back can differ from V: 2.6 written to an integer field returns 3. A text row
// leaves the record unchanged.
void SetRecordNumber(TElementRec& E, const TRecordField& F, double V)
{
    unsigned char* p = At(E, F);
    switch (F.Type) {
    case TFieldType::U8:
        Store(p, ToInteger<std::uint8_t>(V));
        break;
    case TFieldType::I16:
        Store(p, ToInteger<std::int16_t>(V));
        break;
    case TFieldType::I32:
        Store(p, ToInteger<std::int32_t>(V));
        break;
    case TFieldType::F32:
        Store(p, ToFloat(V));
        break;
    case TFieldType::F64:
        Store(p, V);
        break;
    case TFieldType::Text:
        break;
    }
}

std::string GetRecordText(const TElementRec& E, const TRecordField& F)
{
    // Without this test the first byte of a number would be taken for a length.
    if (F.Type != TFieldType::Text) return {};
    const unsigned char* p = At(E, F);
    // Size includes the length byte, so the capacity is Size - 1. In a 65-byte field a length byte
    // of 200 is read as 64, which keeps the view inside the field.
    const std::size_t n = std::min<std::size_t>(p[0], F.Size - 1);
    return Cp1250ToUtf8(std::string_view(reinterpret_cast<const char*>(p + 1), n));
}

void SetRecordText(TElementRec& E, const TRecordField& F, std::string_view Utf8)
{
    if (F.Type != TFieldType::Text) return;
    unsigned char* p = At(E, F);
    // The conversion comes before the cut because the capacity counts Windows-1250 bytes, one for
    // each character. Cutting the UTF-8 first could split a letter such as "ł", which takes two
    // bytes there, and would shorten Polish text too early.
    const std::string bytes = Utf8ToCp1250(Utf8);
    const std::size_t n = std::min(bytes.size(), F.Size - 1);
    if (n > 0) std::memcpy(p + 1, bytes.data(), n);
    // The length fits one byte, as a ShortString holds at most 255 characters. Empty text writes
    // only this zero, and bytes past the new length keep their old content.
    p[0] = static_cast<unsigned char>(n);
}
