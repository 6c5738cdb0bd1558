/*
 * Pairs field names with member pointers and walks a result record by these tables, so that
 * generic code reaches fields without naming them. kResultFields covers the result, kClassFields
 * the timber class records nested in it. detail::VisitDoubles runs through the first table, opens
 * class records, envelope series and triples, and hands their doubles to a visitor; ForEachDouble
 * adds a text path, ForEachDoubleValue passes the value alone. The tables are constant and hold no
 * record, so the caller supplies one.
 */
#pragma once
// The fields of the calculation result by name: a table of name and member pointer, in
// declaration order, for everything that prints, binds or inspects result fields by name
// (lumora-calc, the sweep, the result pages). A field added to TWynikiObliczen or
// TKlasaDrewna must be added here too: the size checks below fail until it is, and the
// tests check that the table covers the record's layout member by member.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "analysis/common/WynikiObliczen.h"

namespace resultfields {

using EnvelopeSeries = std::array<TEnvelopePair, RafterSampleCount>;
using Triple = std::array<double, 3>;

// A member of TWynikiObliczen, by its type.
using ResultMember = std::variant<double TWynikiObliczen::*, std::uint8_t TWynikiObliczen::*,
                                  std::int32_t TWynikiObliczen::*, std::string TWynikiObliczen::*,
                                  TKlasaDrewna TWynikiObliczen::*,
                                  EnvelopeSeries TWynikiObliczen::*, Triple TWynikiObliczen::*>;

// One table row. Name views a string literal and Member is only an offset-like handle, so a row
// stays valid for the whole program and must be applied to a record to give a value.
struct ResultField {
    std::string_view Name;
    ResultMember Member;
};

// A member of the class record.
using ClassMember =
    std::variant<double TKlasaDrewna::*, std::uint8_t TKlasaDrewna::*, std::string TKlasaDrewna::*>;

// The same kind of row for the class record; it serves both TimberClass and TimberClass2.
struct ClassField {
    std::string_view Name;
    ClassMember Member;
};

// The name and the member pointer come from the same token, so they cannot drift apart, and a
// renamed or removed member stops the build here.
#define LUMORA_FIELD(Name)                                                                         \
    ResultField { #Name, &TWynikiObliczen::Name }
// The array takes its length from the rows. Row order is also the order in which the visitors
// report values, so moving a row changes the order of their output.
inline const std::array kResultFields = {
    LUMORA_FIELD(Status),
    LUMORA_FIELD(TimberClass),
    LUMORA_FIELD(Area),
    LUMORA_FIELD(InertiaY),
    LUMORA_FIELD(InertiaZ),
    LUMORA_FIELD(ModulusY),
    LUMORA_FIELD(ModulusYNotched),
    LUMORA_FIELD(ModulusZ),
    LUMORA_FIELD(MassPerMetre),
    LUMORA_FIELD(SectionDepth),
    LUMORA_FIELD(BuiltUp),
    LUMORA_FIELD(OffsetA2),
    LUMORA_FIELD(SolidTimber),
    LUMORA_FIELD(SlenderY),
    LUMORA_FIELD(SlenderZ),
    LUMORA_FIELD(Fc0d),
    LUMORA_FIELD(KcY),
    LUMORA_FIELD(KcZ),
    LUMORA_FIELD(SigmaC0d),
    LUMORA_FIELD(SigmaC0dByKcY),
    LUMORA_FIELD(SigmaC0dByKcZ),
    LUMORA_FIELD(Km),
    LUMORA_FIELD(Fc90d),
    LUMORA_FIELD(Ft90d),
    LUMORA_FIELD(Kvol),
    LUMORA_FIELD(RatioShearTension90),
    LUMORA_FIELD(RatioShearTyped),
    LUMORA_FIELD(RatioTension90),
    LUMORA_FIELD(FcAlphad),
    LUMORA_FIELD(Kc90),
    LUMORA_FIELD(SigmaT0d),
    LUMORA_FIELD(Ft0d),
    LUMORA_FIELD(SigmaMyd),
    LUMORA_FIELD(SigmaMzd),
    LUMORA_FIELD(FmYd),
    LUMORA_FIELD(FmZd),
    LUMORA_FIELD(RatioTorsionShear),
    LUMORA_FIELD(RatioTorsion),
    LUMORA_FIELD(RatioShearSquared),
    LUMORA_FIELD(Bending2Axial),
    LUMORA_FIELD(Bending2Z),
    LUMORA_FIELD(Bending2Y),
    LUMORA_FIELD(RatioBending2),
    LUMORA_FIELD(Bending1Axial),
    LUMORA_FIELD(Bending1Z),
    LUMORA_FIELD(Bending1Y),
    LUMORA_FIELD(RatioBending1),
    LUMORA_FIELD(RatioTension0),
    LUMORA_FIELD(TensionBendZ1),
    LUMORA_FIELD(TensionBendY1),
    LUMORA_FIELD(RatioTensionBending1),
    LUMORA_FIELD(RatioTension0b),
    LUMORA_FIELD(TensionBendZ2),
    LUMORA_FIELD(TensionBendY2),
    LUMORA_FIELD(RatioTensionBending2),
    LUMORA_FIELD(CompressionTermY),
    LUMORA_FIELD(CompressionBendZ1),
    LUMORA_FIELD(CompressionBendY1),
    LUMORA_FIELD(RatioCompressionBending1),
    LUMORA_FIELD(CompressionTermZ),
    LUMORA_FIELD(CompressionBendZ2),
    LUMORA_FIELD(CompressionBendY2),
    LUMORA_FIELD(RatioCompressionBending2),
    LUMORA_FIELD(LambdaRelMY),
    LUMORA_FIELD(KcritY),
    LUMORA_FIELD(LambdaRelMZ),
    LUMORA_FIELD(KcritZ),
    LUMORA_FIELD(LambdaY),
    LUMORA_FIELD(LambdaZ),
    LUMORA_FIELD(LambdaYRatio),
    LUMORA_FIELD(LambdaZRatio),
    LUMORA_FIELD(DesignArea),
    LUMORA_FIELD(ShearStress),
    LUMORA_FIELD(TorsionStress),
    LUMORA_FIELD(Fvd),
    LUMORA_FIELD(Kv),
    LUMORA_FIELD(BattenDeflection),
    LUMORA_FIELD(BattenDeflectionLimit),
    LUMORA_FIELD(GoverningUlsCombination),
    LUMORA_FIELD(BattenSlsCombination),
    LUMORA_FIELD(BattenMy),
    LUMORA_FIELD(BattenMz),
    LUMORA_FIELD(RafterEnvelopeMax),
    LUMORA_FIELD(RafterEnvelopeMin),
    LUMORA_FIELD(SpanMoment),
    LUMORA_FIELD(SpanStress),
    LUMORA_FIELD(SpanFmd),
    LUMORA_FIELD(SupportMoment),
    LUMORA_FIELD(SupportFmd),
    LUMORA_FIELD(SupportStress),
    LUMORA_FIELD(SpanRatio),
    LUMORA_FIELD(SupportRatio),
    LUMORA_FIELD(DeflGov),
    LUMORA_FIELD(DeflGovLimit),
    LUMORA_FIELD(DeflSpanGov),
    LUMORA_FIELD(DeflSpanGovLimit),
    LUMORA_FIELD(DeflExtremeCantilever),
    LUMORA_FIELD(DeflExtremeMiddle),
    LUMORA_FIELD(DeflExtremeUpper),
    LUMORA_FIELD(DeflGovSegment),
    LUMORA_FIELD(DeflSpanGovSegment),
    LUMORA_FIELD(MySpan),
    LUMORA_FIELD(MzSpan),
    LUMORA_FIELD(MySupport),
    LUMORA_FIELD(MzSupport),
    LUMORA_FIELD(PurlinUz),
    LUMORA_FIELD(PurlinUy),
    LUMORA_FIELD(PurlinUfin),
    LUMORA_FIELD(PurlinUnet),
    LUMORA_FIELD(PurlinCantUz),
    LUMORA_FIELD(PurlinCantUy),
    LUMORA_FIELD(PurlinCantUfin),
    LUMORA_FIELD(PurlinCantUnet),
    LUMORA_FIELD(PurlinSupportGoverns),
    LUMORA_FIELD(PurlinDeflCombination),
    LUMORA_FIELD(PurlinCantDeflCombination),
    LUMORA_FIELD(BeamVmax),
    LUMORA_FIELD(BeamRmax),
    LUMORA_FIELD(BeamSigmaC90),
    LUMORA_FIELD(BeamRmaxSupport),
    LUMORA_FIELD(PartExceeded),
    LUMORA_FIELD(GoverningPart),
    LUMORA_FIELD(GoverningPartStress),
    LUMORA_FIELD(GoverningPartStrength),
    LUMORA_FIELD(GoverningPartRatio),
    LUMORA_FIELD(SteelShareV),
    LUMORA_FIELD(TimberShareV),
    LUMORA_FIELD(SteelShareH),
    LUMORA_FIELD(TimberShareH),
    LUMORA_FIELD(ChannelMRx),
    LUMORA_FIELD(ChannelMRy),
    LUMORA_FIELD(ChannelRatioX),
    LUMORA_FIELD(ChannelRatioY),
    LUMORA_FIELD(ReactionVMax),
    LUMORA_FIELD(ReactionVMin),
    LUMORA_FIELD(ReactionHMax),
    LUMORA_FIELD(ReactionHMin),
    LUMORA_FIELD(FastenerRd),
    LUMORA_FIELD(FastenerAnchorage),
    LUMORA_FIELD(FastenerAnchorageMin),
    LUMORA_FIELD(TimberClass2),
};
#undef LUMORA_FIELD

// The result field of that name, or nullptr.
inline const ResultField* FindResultField(std::string_view Name)
{
    // Exact, case-sensitive match on top-level names. F must stay a reference, because the address
    // returned has to point into the table and not at a loop copy.
    for (const ResultField& F : kResultFields)
        if (F.Name == Name) return &F;
    // Nested paths such as "TimberClass.fmk" or "ReactionVMax[0]" are not rows and end here as
    // well.
    return nullptr;
}

// The macro is defined anew for TKlasaDrewna, which is why it is undefined after each table.
#define LUMORA_FIELD(Name)                                                                         \
    ClassField { #Name, &TKlasaDrewna::Name }
inline const std::array kClassFields = {
    LUMORA_FIELD(Klasa),   LUMORA_FIELD(fmk),     LUMORA_FIELD(ft0k),     LUMORA_FIELD(ft90k),
    LUMORA_FIELD(fc0k),    LUMORA_FIELD(fc90k),   LUMORA_FIELD(fvk),      LUMORA_FIELD(E0mean),
    LUMORA_FIELD(E005),    LUMORA_FIELD(E90mean), LUMORA_FIELD(Gmean),    LUMORA_FIELD(qk),
    LUMORA_FIELD(qmean),   LUMORA_FIELD(typ),     LUMORA_FIELD(fm90k),    LUMORA_FIELD(ftk),
    LUMORA_FIELD(fck),     LUMORA_FIELD(fv90k),   LUMORA_FIELD(Em90mean), LUMORA_FIELD(Em0mean),
    LUMORA_FIELD(Et0mean), LUMORA_FIELD(Ec0mean), LUMORA_FIELD(Gm0mean),  LUMORA_FIELD(Gm90mean),
};
#undef LUMORA_FIELD

// The sizes the tables were written against (x86-64, libstdc++). A changed size means a
// changed record: bring the tables up to date, then these numbers.
#if defined(__x86_64__) && defined(__GLIBCXX__)
static_assert(sizeof(TWynikiObliczen) == 4512, "TWynikiObliczen changed: update kResultFields");
// The size depends on the library's std::string, hence the guard: 216 is one 32-byte string, 22
// doubles (176 bytes) and one byte padded to 8.
static_assert(sizeof(TKlasaDrewna) == 216, "TKlasaDrewna changed: update kClassFields");
#endif

namespace detail {

// The path of a double when the visitor takes none: nothing is built.
struct NoPath {};
// Join and Indexed exist once for std::string and once for NoPath. The overload is chosen at
// compile time, so one traversal serves both visitors.
inline std::string Join(const std::string& A, std::string_view B)
{
    std::string r = A;
    r += B;
    return r;
}
inline NoPath Join(NoPath, std::string_view) { return {}; }
// Indices in paths count from 0: "ReactionVMax" and 0 give "ReactionVMax[0]".
inline std::string Indexed(const std::string& A, std::size_t I)
{
    return A + "[" + std::to_string(I) + "]";
}
inline NoPath Indexed(NoPath, std::size_t) { return {}; }

// Path is named by the caller and decides whether names are built. Visit is an lvalue reference,
// so one visitor object sees the whole walk and can gather state.
template <class Path, class Visitor>
void VisitDoubles(const TWynikiObliczen& R, Visitor& Visit)
{
    // For the prefix "TimberClass" this yields paths like "TimberClass.fmk"; class members that
    // are not doubles are passed over.
    const auto classDoubles = [&](const Path& Prefix, const TKlasaDrewna& K) {
        for (const ClassField& C : kClassFields)
            if (const auto* p = std::get_if<double TKlasaDrewna::*>(&C.Member))
                Visit(Join(Join(Prefix, "."), C.Name), K.**p);
    };
    for (const ResultField& F : kResultFields) {
        const Path name = Join(Path{}, F.Name);
        // get_if gives null unless the variant holds that type, so at most one branch runs.
        // Integers, flags and strings match none and are skipped; a new member type containing
        // doubles needs its own branch, or AllFieldsFinite will not see it.
        if (const auto* p = std::get_if<double TWynikiObliczen::*>(&F.Member)) {
            // p points to the member pointer inside the variant: *p is the member pointer and
            // R.*(*p) the field.
            Visit(name, R.**p);
        } else if (const auto* p = std::get_if<TKlasaDrewna TWynikiObliczen::*>(&F.Member)) {
            classDoubles(name, R.**p);
        } else if (const auto* p = std::get_if<EnvelopeSeries TWynikiObliczen::*>(&F.Member)) {
            const EnvelopeSeries& S = R.**p;
            // M comes before u for each sample, so a series of 91 samples gives 182 calls.
            for (std::size_t i = 0; i < S.size(); ++i) {
                const Path at = Indexed(name, i);
                Visit(Join(at, ".M"), S[i].M);
                Visit(Join(at, ".u"), S[i].u);
            }
        } else if (const auto* p = std::get_if<Triple TWynikiObliczen::*>(&F.Member)) {
            const Triple& T = R.**p;
            for (std::size_t i = 0; i < T.size(); ++i) Visit(Indexed(name, i), T[i]);
        }
    }
}

} // namespace detail

// Calls Visit(path, value) for every double of R, nested ones included:
// "Area", "TimberClass.fmk", "RafterEnvelopeMax[3].u", "ReactionVMax[0]".
template <class Visitor>
void ForEachDouble(const TWynikiObliczen& R, Visitor&& Visit)
{
    // The path may be a temporary, so a visitor that keeps it must copy it, and one taking a
    // non-const reference does not compile.
    detail::VisitDoubles<std::string>(R, Visit);
}

// Calls Visit(value) for the same doubles in the same order, without building their paths.
template <class Visitor>
void ForEachDoubleValue(const TWynikiObliczen& R, Visitor&& Visit)
{
    // Adapts a one-argument visitor to the two-argument call. Whatever Visit returns is dropped,
    // so a visitor cannot stop the walk early.
    const auto valueOnly = [&Visit](detail::NoPath, const double& V) { Visit(V); };
    detail::VisitDoubles<detail::NoPath>(R, valueOnly);
}

} // namespace resultfields
