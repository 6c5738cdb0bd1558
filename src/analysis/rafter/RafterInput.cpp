/*
 * Screens the input of a rafter or purlin calculation and answers with the message of the first
 * problem found, or an empty string when there is none. Both checks go from the section through
 * geometry and loads to the timber class and its bending strengths. That order matters: the
 * strengths are looked up last, with a service class and depths that have already been accepted.
 * The input is only read and nothing is kept between calls.
 */
#include "analysis/rafter/RafterInput.h"

#include <cmath>

#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/common/CheckFunctions.h"

namespace {

// Both member checks run this first, so later steps may rely on a service class of 0..2 and on a
// positive, finite width and height.
std::string SectionProblem(const TParametryObliczen& P)
{
    if (P.ServiceClass < 0 || P.ServiceClass > 2) return "Nieprawidłowa klasa użytkowania.";
    if (!PositiveFinite(P.Width) || !PositiveFinite(P.Height))
        return "Wymiary przekroju muszą być większe od zera.";
    return std::string();
}

} // namespace

// The class is tested before its strengths, so Get_fmd is asked only about a class whose required
// values are usable. Each depth is then tried with each duration: the purlin's two depths give 3 ·
// 2 = 6 lookups, and one unusable strength is enough to refuse the input.
std::string BendingStrengthProblem(const TParametryObliczen& P, const TKlasaDrewna& K,
                                   std::initializer_list<double> Depths, unsigned Values,
                                   const Timber03150Service& Timber)
{
    std::string Why = TimberClassProblem(K, Values);
    if (!Why.empty()) return Why;
    const std::string Name = P.TimberClass.Get();
    for (int Duration : {0, 2, 3})
        for (double d : Depths)
            if (!PositiveFinite(
                    Timber.Get_fmd(P.StrengthIncrease != 0, Name, d, Duration, P.ServiceClass)))
                return "Wytrzymałość obliczeniowa drewna na zginanie równa zeru.";
    return std::string();
}

std::string RafterInputProblem(const TParametryObliczen& P, const TDaneDodatkowe& X,
                               const TDaneWyboczenia& W, const TDaneDodatkowe2& X2,
                               const TKlasaDrewna& K, const Timber03150Service& Timber)
{
    std::string Why = SectionProblem(P);
    if (!Why.empty()) return Why;
    // The finiteness test is needed because a NaN compares false with both bounds and would pass.
    // A depth of 0 means no notch and is accepted.
    if (!std::isfinite(P.NotchDepth) || P.NotchDepth < 0 || P.NotchDepth >= P.Height)
        return "Głębokość zacięcia krokwi musi być mniejsza od wysokości przekroju.";
    // Zero is accepted for the two outer segments, as the beam model leaves them out. The middle
    // length is tested for finiteness here, so the next test only has to look at its sign.
    if (!AllFinite({P.CantileverLength, P.MiddleLength, P.UpperLength}) || P.CantileverLength < 0 ||
        P.UpperLength < 0)
        return "Długości odcinków krokwi nie mogą być ujemne.";
    if (!(P.MiddleLength > 0)) return "Długość odcinka środkowego krokwi musi być większa od zera.";
    if (!std::isfinite(P.RoofSlope) || std::abs(P.RoofSlope) >= 90)
        return "Kąt nachylenia dachu musi być mniejszy od 90°.";
    // Only finiteness is required, so loads of either sign pass.
    if (!AllFinite({P.Spacing, P.RoofDeadLoad, P.InsulationLoad, P.SnowLoad, P.WindPressure,
                    X.WindSuction, P.DeadLoadGammaF, P.InsulationGammaF, P.SnowGammaF,
                    W.WindGammaF}))
        return "Nieprawidłowa wartość obciążenia lub współczynnika obciążenia.";
    if (!(P.Spacing > 0)) return "Rozstaw krokwi musi być większy od zera.";
    if (P.InsulationRange > 4) return "Nieprawidłowy zakres obciążenia ociepleniem.";
    // The limits are read for range 4 alone; with other codes their values do not matter.
    if (P.InsulationRange == 4 && !AllFinite({X2.InsulationFrom, X2.InsulationTo}))
        return "Nieprawidłowy zakres obciążenia ociepleniem.";
    // f_m,k, E_0,mean, G_mean of the deflections' shear part, ρ_k of the self-weight.
    return BendingStrengthProblem(
        P, K, {P.Height / 100.0},
        TimberFmk | TimberE0mean | TimberGmean | (P.RafterSelfWeight ? TimberRhok : 0u), Timber);
}

std::string PurlinInputProblem(const TParametryObliczen& P, const TDaneDodatkowe& X,
                               const TDaneWyboczenia& W, const TDaneDodatkowe2& X2,
                               const TKlasaDrewna& K, const Timber03150Service& Timber)
{
    std::string Why = SectionProblem(P);
    if (!Why.empty()) return Why;
    const int Type = P.PurlinType;
    if (Type < 1 || Type > 6) return "Nieznany typ podparcia płatwi.";
    const double l = P.PurlinSpan, a = P.StrutDistance, lw = W.PurlinCantileverLength;
    if (!AllFinite({l, a, lw})) return "Nieprawidłowe wymiary płatwi.";
    if (Type == 6) {
        if (!(lw > 0)) return "Wysięg wspornika płatwi musi być większy od zera.";
    } else {
        if (Type != 5 && a < 0)
            return "Odległość podparcia miecza lub siodełka nie może być ujemna.";
        // The effective span depends on the support type. With l = 4 and a = 0.8 it is 2.4 for
        // type 1, 3.2 for types 2 and 3, 3.6 for type 4 and 4 for type 5, which ignores a.
        const double loy = Type == 1                ? l - 2 * a
                           : Type == 2 || Type == 3 ? l - a
                           : Type == 4              ? l - 0.5 * a
                                                    : l;
        if (!(loy > 0)) return "Rozpiętość obliczeniowa płatwi musi być większa od zera.";
        if (W.PurlinCantilever && Type != 1 && Type != 3 && lw < 0)
            return "Wysięg wspornika płatwi nie może być ujemny.";
    }
    if (!AllFinite({P.PurlinDeadLoad, P.PurlinDeadGammaF, P.PurlinSnowLoad, P.SnowGammaF,
                    P.PurlinWindY, P.PurlinWindZ, X.PurlinWindYMin, X.PurlinWindZMin,
                    W.WindGammaF}))
        return "Nieprawidłowa wartość obciążenia lub współczynnika obciążenia.";
    if (P.PurlinExtraLoad) {
        if (!AllFinite({P.PurlinExtraDead, P.PurlinExtraDeadGammaF, P.PurlinExtraVariable,
                        P.PurlinExtraVariableGammaF}))
            return "Nieprawidłowa wartość obciążenia lub współczynnika obciążenia.";
        if (X2.PurlinVariableDuration < 0 || X2.PurlinVariableDuration > 4)
            return "Nieprawidłowa klasa trwania dodatkowego obciążenia zmiennego.";
    }
    // Width and height both serve as depths here, divided by 100 to give metres. The density is
    // demanded only when self-weight is included.
    return BendingStrengthProblem(
        P, K, {P.Height / 100.0, P.Width / 100.0},
        TimberFmk | TimberE0mean | TimberGmean | (P.PurlinSelfWeight ? TimberRhok : 0u), Timber);
}
