/*
 * Draws element records at random from a seed, runs them through CalcElement and describes in
 * words what breaks the rules, such as an exception, a status outside the allowed set or a
 * non-finite result. A draw is a list of Change values: MakeDraw applies it in order to a copy of
 * the default record, CheckCalculation judges a record, and MinimalChanges draws the same list
 * again and strips it down to what still fails. The two Findings functions use no random numbers;
 * they spoil one field of a given record at a time. The calculations share one timber service, and
 * InstallSweepUserClasses has to fill it before they can use the user classes.
 */
#include "Sweep.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <sstream>

#include "model/record/RecordFields.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/ResultFields.h"

#include "project/CalcElement.h"
#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"

namespace sweep {
namespace {

using Rng = std::mt19937_64;

// Hi itself is outside the half-open range, which is why Plausible returns the upper limit in a
// branch of its own.
double Uniform(Rng& R, double Lo, double Hi)
{
    return std::uniform_real_distribution<double>(Lo, Hi)(R);
}
// Both ends are included, so callers pass size() - 1 as the last index. The container must not be
// empty, since Lo would then exceed Hi.
std::int64_t UniformInt(Rng& R, std::int64_t Lo, std::int64_t Hi)
{
    return std::uniform_int_distribution<std::int64_t>(Lo, Hi)(R);
}
// P = 0 can't succeed, because the draw is at least 0 and the comparison is strict. It still uses
// up a random number.
bool Chance(Rng& R, double P) { return Uniform(R, 0, 1) < P; }

bool IsInteger(TFieldType T) { return IsIntegerField(T); }

// The numeric inputs the draws change, in the table's order (the kind is set by the
// sweep; the texts are drawn apart).
const std::vector<const TRecordField*>& InputFields()
{
    // Keeps pointers into the table that RecordFields() gives, so that table must stay in place
    // for the whole run.
    static const std::vector<const TRecordField*> fields = [] {
        std::vector<const TRecordField*> out;
        for (const TRecordField& f : RecordFields())
            if (IsNumberField(f.Type) && f.Name != "Params.Kind") out.push_back(&f);
        return out;
    }();
    return fields;
}

// The default branch takes the limits of a 32-bit integer, so a new narrower field type needs its
// own case here and in TypeMax.
std::int64_t TypeMin(TFieldType T)
{
    switch (T) {
    case TFieldType::U8:
        return 0;
    case TFieldType::I16:
        return std::numeric_limits<std::int16_t>::min();
    default:
        return std::numeric_limits<std::int32_t>::min();
    }
}
std::int64_t TypeMax(TFieldType T)
{
    switch (T) {
    case TFieldType::U8:
        return 255;
    case TFieldType::I16:
        return std::numeric_limits<std::int16_t>::max();
    default:
        return std::numeric_limits<std::int32_t>::max();
    }
}

// Whole numbers are spread evenly over Lo to Hi. For the others, 8 % of draws give Lo, 8 % give
// Hi, 14 % are rounded to one decimal (3.27 becomes 3.3) as a person would type them, and 70 %
// fall anywhere in the range.
double Plausible(Rng& R, const TRecordField& F)
{
    if (IsInteger(F.Type)) return double(UniformInt(R, std::int64_t(F.Lo), std::int64_t(F.Hi)));
    const double u = Uniform(R, 0, 1);
    if (u < 0.08) return F.Lo;
    if (u < 0.16) return F.Hi;
    if (u < 0.3) return std::round(Uniform(R, F.Lo, F.Hi) * 10) / 10;
    return Uniform(R, F.Lo, F.Hi);
}

// The list of picks is built in full before one is chosen, so its random entry uses the generator
// even when another entry wins. Computing it only on demand would change the later values of a
// seed.
double Wild(Rng& R, const TRecordField& F)
{
    if (IsInteger(F.Type)) {
        const std::array<std::int64_t, 7> picks = {std::int64_t(F.Lo) - 1,
                                                   std::int64_t(F.Hi) + 1,
                                                   -1,
                                                   TypeMin(F.Type),
                                                   TypeMax(F.Type),
                                                   std::int64_t(F.Hi) + 2,
                                                   UniformInt(R, TypeMin(F.Type), TypeMax(F.Type))};
        const std::int64_t v = picks[std::size_t(UniformInt(R, 0, picks.size() - 1))];
        // Clamped so that the value fits the field's type: for a U8 field with Lo = 0, Lo - 1 = -1
        // comes out as 0.
        return double(std::min(std::max(v, TypeMin(F.Type)), TypeMax(F.Type)));
    }
    const double inf = std::numeric_limits<double>::infinity();
    const std::array<double, 20> picks = {0.0,
                                          -0.0,
                                          -1.0,
                                          -F.Hi,
                                          -1e6,
                                          1e-300,
                                          4.9e-324,
                                          -1e-300,
                                          1e300,
                                          -1e300,
                                          1e15,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          inf,
                                          -inf,
                                          1e-9,
                                          F.Hi * 1e3,
                                          F.Lo - (F.Hi - F.Lo),
                                          Uniform(R, -1e9, 1e9),
                                          std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::min()};
    return picks[std::size_t(UniformInt(R, 0, picks.size() - 1))];
}

// One assignment to one field. Apply reads Utf8 when the field is a text and Number otherwise;
// Text only describes the change to a reader.
struct Change {
    std::string Text;
    const TRecordField* Field;
    double Number = 0;
    std::string Utf8;
};

// The stream prints six significant digits, so 12.3456789 reads 12.3457 in the text, while Number
// keeps the exact value. To repeat a draw use its kind, seed and index, not the printed text.
Change NumberChange(const TRecordField& F, double V)
{
    std::ostringstream text;
    text << F.Name << " = " << V;
    return Change{text.str(), &F, V, {}};
}

// Name must be a field of the record table: Apply follows the pointer without checking it for
// null.
Change TextChange(std::string_view Name, const std::string& Utf8)
{
    const TRecordField* f = FindRecordField(Name);
    return Change{std::string(Name) + " = \"" + Utf8 + "\"", f, 0, Utf8};
}

// About 70 % built-in classes, 18 % user classes and 12 % odd spellings, such as a different
// letter case, a trailing space or a very long name. The names in the user list must match those
// InstallSweepUserClasses creates.
std::string ClassName(Rng& R)
{
    static const std::array<std::string, 6> user = {"U-sosna", "U-klejone", "U-mikro",
                                                    "U-makro", "U-zero",    "U-liściaste"};
    static const std::array<std::string, 6> odd = {
        "", "C99", "c24", "GL24h ", std::string(255, 'x'), "Ż"};
    const double u = Uniform(R, 0, 1);
    const auto& all = AllBuiltInClassNames();
    if (u < 0.7) return std::string(all[std::size_t(UniformInt(R, 0, all.size() - 1))]);
    if (u < 0.88) return user[std::size_t(UniformInt(R, 0, user.size() - 1))];
    return odd[std::size_t(UniformInt(R, 0, odd.size() - 1))];
}

std::string SteelName(Rng& R)
{
    static const std::array<std::string, 9> names = {"St3", "St0", "St4", "18G2", "18G2AV",
                                                     "R35", "R45", "",    "St3x"};
    return names[std::size_t(UniformInt(R, 0, names.size() - 1))];
}

// Built once and shared, so callers work on copies of it.
const TElementRec& Defaults()
{
    static const std::unique_ptr<TElementRec> e = [] {
        auto p = std::make_unique<TElementRec>();
        MemorySettingsStore store;
        SetElementDefaults(store, *p);
        return p;
    }();
    return *e;
}

void Apply(TElementRec& E, const Change& C)
{
    if (C.Field->Type == TFieldType::Text)
        SetRecordText(E, *C.Field, C.Utf8);
    else
        SetRecordNumber(E, *C.Field, C.Number);
}

// The changes of one draw, in the order drawn.
std::vector<Change> DrawChanges(Rng& R)
{
    const auto& fields = InputFields();
    std::vector<Change> out;
    // Modes 0 and 1 change one to three fields and leave the rest at their defaults. The others
    // set every input field: 2 to 4 plausibly, 5 to 7 with one to three wild values on top, 8 with
    // five to twenty on top, and 9 also makes each first value wild with a chance of one half.
    const int mode = int(UniformInt(R, 0, 9));
    auto pickField = [&]() -> const TRecordField& {
        return *fields[std::size_t(UniformInt(R, 0, fields.size() - 1))];
    };
    if (mode <= 1) {
        for (int n = int(UniformInt(R, 1, 3)); n > 0; --n) {
            const TRecordField& f = pickField();
            out.push_back(NumberChange(f, Plausible(R, f)));
        }
    } else {
        const double pWild = mode == 9 ? 0.5 : 0.0;
        for (const TRecordField* fp : fields) {
            const TRecordField& f = *fp;
            out.push_back(NumberChange(f, Chance(R, pWild) ? Wild(R, f) : Plausible(R, f)));
        }
        const int wild = mode <= 4   ? 0
                         : mode <= 7 ? int(UniformInt(R, 1, 3))
                                     : int(UniformInt(R, 5, 20));
        // Appended after the plausible values so that they win, as changes are applied in order.
        // The same field can be picked twice, and then the last value counts.
        for (int n = 0; n < wild; ++n) {
            const TRecordField& f = pickField();
            out.push_back(NumberChange(f, Wild(R, f)));
        }
    }
    if (mode >= 2 || Chance(R, 0.3)) {
        out.push_back(TextChange("Params.TimberClass", ClassName(R)));
        out.push_back(TextChange("Connection.Member1Class", ClassName(R)));
        out.push_back(TextChange("Connection.Member2Class", ClassName(R)));
        out.push_back(TextChange("Extra.SteelGrade", SteelName(R)));
    }
    return out;
}

// True when S holds "nan" or "inf" as a word of its own (any letter case).
bool PrintsNonFinite(const std::string& S)
{
    // Bytes from 0x80 up count as letters, so a UTF-8 letter next to "inf" or "nan" makes it part
    // of a longer word. Digits and signs don't, so "-inf" is found.
    auto letter = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
    };
    // Written as i + 3 <= size because size - 3 would wrap around for strings shorter than three
    // characters.
    for (std::size_t i = 0; i + 3 <= S.size(); ++i) {
        std::string w = S.substr(i, 3);
        for (char& c : w) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (w != "nan" && w != "inf") continue;
        const bool before = i > 0 && letter(static_cast<unsigned char>(S[i - 1]));
        std::size_t end = i + 3;
        if (w == "inf" && S.compare(i, 8, "infinity") == 0) end = i + 8;
        const bool after = end < S.size() && letter(static_cast<unsigned char>(S[end]));
        if (!before && !after) return true;
    }
    return false;
}

} // namespace

// An unset or empty variable, text without a leading number, zero and negative numbers all give
// Default.
int CountFromEnvironment(int Default)
{
    const char* v = std::getenv("LUMORA_SWEEP_COUNT");
    if (!v || !*v) return Default;
    const long n = std::strtol(v, nullptr, 10);
    return n > 0 ? int(n) : Default;
}

// The seed is 1 when the variable is unset or empty, so a plain run repeats the same draws.
std::uint64_t SeedFromEnvironment()
{
    const char* v = std::getenv("LUMORA_SWEEP_SEED");
    return v && *v ? std::strtoull(v, nullptr, 10) : 1;
}

namespace {

// The sweep's services: timber classes of its own (the built-in ones and the user classes
// InstallSweepUserClasses puts in) and the built-in steel grades.
Timber03150Service& SweepTimber()
{
    // Not const, because InstallSweepUserClasses writes the user classes into this same instance,
    // which CheckCalculation and Calculate then pass on.
    static Timber03150Service Service;
    return Service;
}

const Steel03200Service& SweepSteel()
{
    static const Steel03200Service Service = [] {
        Steel03200Service s;
        s.Initialize();
        return s;
    }();
    return Service;
}

} // namespace

// Replaces the whole user list, so a repeated call leaves the same state. The scales of U-mikro
// and U-makro push the arithmetic to its limits: E0mean becomes 11e9 · 1e290 = 1.1e300, still
// finite, but its square overflows, while squares of the tiny values underflow to zero.
void InstallSweepUserClasses()
{
    auto make = [](const char* Name, double Scale, std::uint8_t Kind) {
        TKlasaDrewna k;
        k.Klasa = Name;
        // C24 characteristic values, scaled.
        const double v[12] = {24e6, 14e6,  0.5e6,  21e6,   2.5e6, 2.5e6,
                              11e9, 7.4e9, 0.37e9, 0.69e9, 350,   420};
        // Runs parallel to v: the value at an index goes to the member at the same index, so both
        // lists must keep the same order.
        double* f[12] = {&k.fmk,    &k.ft0k, &k.ft90k,   &k.fc0k,  &k.fc90k, &k.fvk,
                         &k.E0mean, &k.E005, &k.E90mean, &k.Gmean, &k.qk,    &k.qmean};
        for (int i = 0; i < 12; ++i) *f[i] = v[i] * Scale;
        k.typ = Kind;
        return k;
    };
    std::vector<TKlasaDrewna> user = {TKlasaDrewna{},
                                      make("U-sosna", 1, 0),
                                      make("U-klejone", 1.2, 2),
                                      make("U-mikro", 1e-300, 0),
                                      make("U-makro", 1e290, 0),
                                      make("U-zero", 1, 0),
                                      make("U-liściaste", 1.5, 1)};
    // Index 5 is U-zero, counting the blank entry at 0. A class inserted before it would move this
    // zero to another class.
    user[5].fvk = 0;
    SweepTimber().UserClasses = user;
    // The blank entry at index 0 isn't counted: seven entries give a count of 6.
    SweepTimber().UserClassCount = int(user.size()) - 1;
    SweepTimber().UserClassesExist = true;
}

namespace {

// The same kind, seed and index give the same list again, which MinimalChanges relies on. Kind 2,
// seed 1, index 5 starts the generator at 1000003 + 15838 + 5 = 1015846. The standard leaves the
// distributions' algorithms open, so another standard library may draw other values.
std::vector<Change> ChangesOf(int Kind, std::uint64_t Seed, int Index)
{
    Rng r(Seed * 1000003u + std::uint64_t(Kind) * 7919u + std::uint64_t(Index));
    return DrawChanges(r);
}

// Must set up the element just as MakeDraw does, kind first and then the changes in order, or
// MinimalChanges would reduce a different element from the one that failed.
std::unique_ptr<TElementRec> Build(int Kind, const std::vector<Change>& Changes)
{
    auto e = std::make_unique<TElementRec>(Defaults());
    e->Params.Kind = Kind;
    for (const Change& c : Changes) Apply(*e, c);
    return e;
}

} // namespace

// Tries each change once, from last to first, and drops it for good if the rest still fails. Any
// problem counts as failing, so the remaining changes may show another problem than the full draw
// did. A single pass doesn't promise the shortest list. The cost is one calculation per change.
std::vector<std::string> MinimalChanges(int Kind, std::uint64_t Seed, int Index,
                                        const std::set<int>& Allowed, bool TracedToo)
{
    const auto fails = [&](const std::vector<Change>& Changes) {
        int status = 0;
        std::string traced;
        const std::string problem =
            CheckCalculation(*Build(Kind, Changes), Allowed, status, &traced);
        return !problem.empty() || (TracedToo && status == 0 && !traced.empty());
    };
    std::vector<Change> kept = ChangesOf(Kind, Seed, Index);
    // Going backwards keeps the lower indices valid after an erase.
    for (std::size_t i = kept.size(); i-- > 0;) {
        std::vector<Change> without = kept;
        without.erase(without.begin() + std::ptrdiff_t(i));
        if (fails(without)) kept = without;
    }
    std::vector<std::string> texts;
    for (const Change& c : kept) texts.push_back(c.Text);
    return texts;
}

Draw MakeDraw(int Kind, std::uint64_t Seed, int Index)
{
    Draw d{Defaults(), {}};
    d.Element.Params.Kind = Kind;
    for (const Change& c : ChangesOf(Kind, Seed, Index)) {
        Apply(d.Element, c);
        d.Changes.push_back(c.Text);
    }
    return d;
}

// Returns an empty string when nothing is wrong. Status is written only when the calculation
// returns normally; after an exception, or for a kind without a calculation, the caller's value
// stays. A non-finite number in the trace is not a problem by itself: its first line goes to
// TracedNonFinite, if given and still empty, and the caller decides.
std::string CheckCalculation(const TElementRec& Element, const std::set<int>& Allowed, int& Status,
                             std::string* TracedNonFinite)
{
    CalcTrace trace;
    const auto result = std::make_unique<TWynikiObliczen>();
    const auto envelope = std::make_unique<TEnvelope>();
    std::uint8_t status = 0;
    try {
        // One engine for the whole sweep, as the program has one statics window.
        static const auto statics = std::make_unique<StaticsEngine>();
        if (!CalcElement(trace, Element, *result, *envelope,
                         TCalcServices{*statics, SweepTimber(), SweepSteel()}))
            return "kind has no calculation";
        status = result->Status;
    } catch (const std::exception& x) {
        return std::string("exception: ") + x.what();
    } catch (...) {
        return "exception";
    }
    Status = status;
    std::string problems;
    if (!Allowed.count(status)) problems += "status " + std::to_string(status) + "; ";
    resultfields::ForEachDouble(*result, [&](const std::string& Path, double V) {
        if (!std::isfinite(V)) {
            std::ostringstream s;
            s << Path << " = " << V << "; ";
            problems += s.str();
        }
    });
    bool errorLine = false;
    for (const std::string& line : trace.Lines()) {
        if (PrintsNonFinite(line) && TracedNonFinite && TracedNonFinite->empty())
            *TracedNonFinite = line;
        errorLine = errorLine || line == "Błąd w obliczeniach";
    }
    // Status 3 must come with its error line in the trace, compared as a whole line.
    if (status == 3 && !errorLine) problems += "status 3 without \"Błąd w obliczeniach\"; ";
    return problems;
}

namespace {

// What a calculation gave: everything a changed input could change.
struct Outcome {
    std::string Error; // an exception or a kind without a calculation
    int Status = -1;
    std::vector<double> Doubles;
    std::vector<std::string> Trace;

    // The sizes are compared first so that memcmp stays inside both arrays. Comparing bits also
    // makes 0.0 and -0.0 differ.
    bool operator==(const Outcome& O) const
    {
        if (Error != O.Error || Status != O.Status || Trace != O.Trace) return false;
        // Bit for bit, so NaN equals NaN.
        return Doubles.size() == O.Doubles.size() &&
               std::memcmp(Doubles.data(), O.Doubles.data(), Doubles.size() * sizeof(double)) == 0;
    }
};

Outcome Calculate(const TElementRec& E)
{
    Outcome o;
    CalcTrace trace;
    const auto result = std::make_unique<TWynikiObliczen>();
    const auto envelope = std::make_unique<TEnvelope>();
    try {
        static const auto statics = std::make_unique<StaticsEngine>();
        if (!CalcElement(trace, E, *result, *envelope,
                         TCalcServices{*statics, SweepTimber(), SweepSteel()}))
            o.Error = "no calculation";
    } catch (const std::exception& x) {
        o.Error = std::string("exception: ") + x.what();
    } catch (...) {
        o.Error = "exception";
    }
    // Copied after an exception too, so the outcome then holds whatever the record contained when
    // the calculation stopped.
    o.Status = result->Status;
    resultfields::ForEachDouble(*result,
                                [&](const std::string&, double V) { o.Doubles.push_back(V); });
    o.Trace = trace.Lines();
    return o;
}

} // namespace

// Finds the floating-point fields that influence the result of Base, then sets each to NaN and to
// both infinities and expects a refusal with status 3. Read is reset here and counts the
// influential fields, so a caller can tell an empty list of findings from a run that tested
// nothing.
std::vector<std::string> NonFiniteFindings(const TElementRec& Base,
                                           const std::set<std::string>& Skip, int& Read)
{
    std::vector<std::string> findings;
    Read = 0;
    const Outcome base = Calculate(Base);
    auto e = std::make_unique<TElementRec>();
    for (const TRecordField& f : RecordFields()) {
        if (f.Type != TFieldType::F32 && f.Type != TFieldType::F64) continue;
        if (Skip.count(std::string(f.Name))) continue;
        const double v = GetRecordNumber(Base, f);
        if (!std::isfinite(v)) continue;
        // The floor of 0.01 gives a zero field a real step: v = 0 tries 0.01, -0.01, 1 and -1,
        // while v = 4 tries 4.4, 3.6, 9 and -5. A field counts as read once one of them changes
        // the outcome.
        const double step = std::max(std::abs(v) * 0.1, 0.01);
        bool read = false;
        for (const double changed : {v + step, v - step, 2 * v + 1, -v - 1}) {
            *e = Base;
            SetRecordNumber(*e, f, changed);
            if (!(Calculate(*e) == base)) {
                read = true;
                break;
            }
        }
        if (!read) continue;
        ++Read;
        const double inf = std::numeric_limits<double>::infinity();
        for (const double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
            *e = Base;
            SetRecordNumber(*e, f, bad);
            int status = -1;
            // Only status 3 is allowed, so a calculation that accepts the bad value is a finding
            // even if its results are finite.
            const std::string problem = CheckCalculation(*e, {3}, status);
            if (problem.empty()) continue;
            std::ostringstream text;
            text << f.Name << " = " << bad << ": " << problem;
            findings.push_back(text.str());
        }
    }
    return findings;
}

// Expects status 3 when a listed field is negative, or zero where zero isn't allowed. Checked is
// only added to, never reset, so it can sum over several base records and the caller must
// initialise it.
std::vector<std::string> NotPositiveFindings(const TElementRec& Base,
                                             const std::vector<PositiveField>& Fields, int& Checked)
{
    std::vector<std::string> findings;
    auto e = std::make_unique<TElementRec>();
    for (const PositiveField& p : Fields) {
        // An empty Applies means the field matters for each kind listed in Kinds, without a
        // further condition.
        if (!p.Kinds.count(Base.Params.Kind) || (p.Applies && !p.Applies(Base))) continue;
        const TRecordField* f = FindRecordField(p.Name);
        if (!f) {
            // An unknown name becomes a finding, so a misspelt or renamed field can't silently
            // drop out of the check.
            findings.push_back(p.Name + ": no such field");
            continue;
        }
        ++Checked;
        const double v = GetRecordNumber(Base, *f);
        // One clearly negative value and one just below zero: v = 4 gives -4 and -1e-9, v = 0.2
        // gives -1 and -1e-9.
        std::vector<double> bad{-std::max(std::abs(v), 1.0), -1e-9};
        if (!p.ZeroAllowed) bad.push_back(0.0);
        for (const double b : bad) {
            *e = Base;
            SetRecordNumber(*e, *f, b);
            int status = -1;
            const std::string problem = CheckCalculation(*e, {3}, status);
            if (problem.empty()) continue;
            std::ostringstream text;
            text << p.Name << " = " << b << ": " << problem;
            findings.push_back(text.str());
        }
    }
    return findings;
}

} // namespace sweep
