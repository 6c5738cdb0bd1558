/*
 * Supplies timber design factors from small constant tables and closed formulas, with no state
 * kept between calls. Class codes count from 0 and index the tables directly, so each lookup
 * checks its range first. GetKmod, GetKdef, GetKv and GetEta answer 0 for input they cannot use,
 * and a caller that divides by the result must test it.
 */
#include "materials/timber/DesignFactors.h"

#include <algorithm>
#include <cmath>

#include "model/text/NumberFormat.h"

const std::array<std::string_view, 3> OpisKlasyUzytkowania = {
    "Charakteryzuje się zawartością wilgotności w materiale odpowiadającą temperaturze "
    "20 st.C i wilgotnością względną otaczającego powietrza przekraczającą 65% tylko przez "
    "kilka tygodni w roku.",
    "Charakteryzuje się zawartością wilgotności w materiale odpowiadającą temperaturze "
    "20 st.C i wilgotnością względną otaczającego powietrza przekraczającą 85% tylko przez "
    "kilka tygodni w roku.",
    "Odpowiada warunkom powodującym wilgotność drewna wyższą, niż odpowiadającym klasie 2.\r"
    "Dotyczy tylko wyjątkowych przypadków konstrukcji.",
};

#define LUMORA_DURATION_HEAD "Rząd wielkości skumulowanego trwania obciążenia charakterystycznego: "
const std::array<std::string_view, 5> OpisKlasyObciazenia = {
    LUMORA_DURATION_HEAD "więcej niż 10 lat.\rPrzykład obciążenia : ciężar własny.",
    LUMORA_DURATION_HEAD "6 miesięcy do 10 lat.\rPrzykład obciążenia : obciążenie magazynu.",
    LUMORA_DURATION_HEAD "1 tydzień do 6 miesięcy.\r"
                         "Przykład obciążenia : obciążenie użytkowe, śnieg występujący przez "
                         "dłuższy czas.",
    LUMORA_DURATION_HEAD "mniej niż 1 tydzień.\r"
                         "Przykład obciążenia : wiatr, śnieg występujący przez krótki czas.",
    "Przykład obciążenia : obciążenia na skutek awarii.",
};
#undef LUMORA_DURATION_HEAD

namespace {

// PN-B-03150 k_mod and k_def, rows load duration 0..4, columns service class 1..3.
constexpr double kKmod[5][3] = {
    {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
constexpr double kKdef[5][3] = {
    {0.6, 0.8, 2.0}, {0.5, 0.5, 1.5}, {0.25, 0.25, 0.75}, {0, 0, 0.3}, {0, 0, 0}};

constexpr std::array<std::string_view, 5> kDurationNames = {"stałe", "długotrwałe", "średniotrwałe",
                                                            "krótkotrwałe", "chwilowe"};

// Guards both tables, which have the same 5 by 3 shape; a row or column added to one has to be
// added to the other and here.
bool InTable(int Duration, int Service)
{
    return Duration >= 0 && Duration < 5 && Service >= 0 && Service < 3;
}

} // namespace

double GetKmod(int Duration, int Service)
{
    return InTable(Duration, Service) ? kKmod[Duration][Service] : 0.0;
}

double GetKdef(int Duration, int Service)
{
    return InTable(Duration, Service) ? kKdef[Duration][Service] : 0.0;
}

void KlasaObciazeniaName(int Duration, std::string& Text)
{
    if (Duration >= 0 && Duration < static_cast<int>(kDurationNames.size()))
        Text = kDurationNames[static_cast<std::size_t>(Duration)];
}

double GetKv(bool Solid, double h, double h_ef, double NotchRun, double x)
{
    // Catches NaN and infinity before the comparisons below, since a NaN depth would pass both h
    // <= 0 and h_ef >= h as false.
    if (!std::isfinite(h) || !std::isfinite(h_ef) || !std::isfinite(NotchRun) ||
        !std::isfinite(x) || h <= 0 || h_ef <= 0)
        return 0.0;
    if (h_ef >= h) return 1.0; // no notch (a deeper "rest" than the beam is none either)
    if (NotchRun < 0) return 0.0;
    const double kn = Solid ? 5.0 : 6.5;
    // Slope of the notch as run over height; the divisor is above 0 because h_ef < h here. A
    // square notch has i = 0 and skips the logarithm, leaving the bracket at 1.
    const double i = NotchRun / (h - h_ef);
    // The formula is not dimensionless: sqrt(h) needs h in mm. Solid timber with h 0.2, h_ef 0.15,
    // NotchRun 0 and x 0.1 has alpha 0.75 and den about 11.09, so k_v is 5 / 11.09, about 0.45.
    const double h_mm = 1000.0 * h;
    const double x_mm = 1000.0 * x;
    const double alpha = h_ef / h;
    const double bracket = i != 0 ? 1.0 + 1.1 * std::exp(1.5 * std::log(i)) / std::sqrt(h_mm) : 1.0;
    const double num = kn * bracket;
    const double den =
        std::sqrt(h_mm) * (std::sqrt(alpha * (1.0 - alpha)) +
                           0.8 * (x_mm / h_mm) * std::sqrt(1.0 / alpha - alpha * alpha));
    // A negative x can bring den to 0 or below; the negated test also catches NaN.
    if (!(den > 0) || !std::isfinite(num / den)) return 0.0;
    return std::min(num / den, 1.0);
}

double GetKc90(double a, double l, double l1)
{
    // The order of the tests matters: a near neighbour (l1 up to 150) or a long contact (l from
    // 150) rules out any increase before a is looked at.
    if (l1 <= 150) return 1.0;
    if (l >= 150) return 1.0;
    // From a = 100 on, the distance to the end no longer counts. With l = 65 the factor is 1 + 85
    // / 170 = 1.5; at a = 50 the line below gives 1.25.
    if (a >= 100) return l >= 15 ? 1.0 + (150.0 - l) / 170.0 : 1.8;
    return l >= 15 ? 1.0 + a * (150.0 - l) / 17000.0 : 1.0 + a / 125.0;
}

double GetEta(int Duration, bool Flag)
{
    if (Duration == 0 || Duration == 1) return Flag ? 4.0 : 3.5;
    if (Duration >= 2 && Duration <= 4) return Flag ? 3.0 : 2.5;
    return 0.0;
}

double GraniczneUgiecie(bool Renovated, double Value, double Span)
{
    static constexpr double kDivisors[7] = {150, 200, 250, 300, 350, 400, 500};
    // A Value that is not finite becomes code 0, that is span / 150.
    const double v = std::isfinite(Value) ? RoundHalfAway(Value, 6) : 0.0;
    // A limit given in cm is only converted to m; Span and Renovated have no effect on it.
    if (v > 0) return v / 100.0;
    // -v >= 0 here; Round halves to even, as the stored codes were always rounded.
    const std::int64_t code = std::min<std::int64_t>(Round(-v), 6);
    // Code -2 with a span of 5 m gives 5 / 250 = 0.02 m, or 0.03 m when Renovated.
    const double limit = Span / kDivisors[code];
    return Renovated ? 1.5 * limit : limit;
}

double SigmaZginania(double M, double b, double h) { return 6.0 * M / (b * h * h); }
