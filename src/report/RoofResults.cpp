/*
 * Writes the results part of a roof member's report: the governing combination, design moments,
 * strength checks and deflections. RoofResultLines picks the builder by Par.Kind, and hip rafters
 * share the one for rafters. Governing cases, ratios and limits come ready from the results
 * record; the builders convert units, choose the lines that apply and set sign, percentage and
 * colour. The units differ between the members, so a scale factor must not be carried from one
 * builder to another.
 */
#include "report/RoofResults.h"

#include <cmath>
#include <string>

#include "model/record/ElementTexts.h"

#include "report/CheckLines.h"
#include "report/ReportTexts.h"

namespace {

// Stresses and strengths are divided by this for display: 12 500 000 Pa becomes 12.5 MPa.
constexpr double kMPa = 1'000'000;

std::string BattenUlsText(int Combination)
{
    switch (Combination) {
    case 1:
        return "A (obc.stałe max.+śnieg+wiatr)";
    case 2:
        return "B (obc.stałe max.+śnieg)";
    case 3:
        return "C (obc.stałe max.)";
    case 4:
        return "D (obc.stałe min.+wiatr)";
    case 5:
        return "E (obc.stałe max.+obc.montażowe)";
    default:
        return {};
    }
}

// The codes do not follow the letters: 3 is D, and there is no C. Everything outside 1 to 3 reads
// as E, whereas BattenUlsText returns an empty text for an unknown code.
std::string BattenSlsText(int Combination)
{
    switch (Combination) {
    case 1:
        return "A  (obc.stałe+śnieg)";
    case 2:
        return "B  (obc.stałe+parcie wiatru)";
    case 3:
        return "D  (obc.stałe+ssanie wiatru)";
    default:
        return "E  (obc.stałe+obc.montażowe)";
    }
}

void Battens(LineWriter& W, const TParametryObliczen& P, const TWynikiObliczen& R)
{
    W.Head("%UZginanie%N");
    W.Head("decyduje kombinacja: " + BattenUlsText(R.GoverningUlsCombination));
    W.Head("Momenty obliczeniowe:");
    // Batten moments are printed as they are, already in kNm; those of rafters and purlins are
    // divided by 1000 first.
    W.Add("M%Dy%N = " + F2(R.BattenMy) + " kNm;     M%Dz%N = " + F2(R.BattenMz) + " kNm");
    W.Head("Warunek nośności:");
    // Battens carry k_m on the y term of the first sum.
    RatioCheckLine(
        W, "k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", R.RatioBending2);
    // Each ratio has to stay with its formula: RatioBending2 has k_m on the y term, RatioBending1
    // on the z term.
    RatioCheckLine(
        W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", R.RatioBending1);
    if (P.CheckStability) {
        W.Head("Warunek stateczności:");
        W.Add("współczynniki zwichrzenia k%Dcrit,y%N = " + F3(R.KcritY) +
              ";     k%Dcrit,z%N = " + F3(R.KcritZ));
        // The limit is the reduced strength: a factor of 0.9 and a strength of 16 MPa give 14.4
        // MPa.
        StressCheckLine(W, "%Ss%N%Dm,y,d%N = ", R.SigmaMyd / kMPa,
                        "k%Dcrit%N·f%Dm,y,d%N = ", R.KcritY * R.FmYd / kMPa);
        StressCheckLine(W, "%Ss%N%Dm,z,d%N = ", R.SigmaMzd / kMPa,
                        "k%Dcrit%N·f%Dm,z,d%N = ", R.KcritZ * R.FmZd / kMPa);
    }
    W.Head("%UUgięcie:%N");
    W.Add("decyduje kombinacja: " + BattenSlsText(R.BattenSlsCombination));
    std::string limit;
    SpacingLimitText(P.Renovation != 0, limit, R.BattenDeflectionLimit * 1000);
    // Deflection and limit are in metres and are scaled only for printing. A deflection of 0.0024
    // against 0.003 prints as 2,40 mm and 3,00 mm with 80,00%.
    const double u = R.BattenDeflection, ul = R.BattenDeflectionLimit;
    W.Add("u%Dfin%N = " + F2(u * 1000) + " mm" + SignText(u, ul) + " u%Dnet,fin%N = " + limit +
              PctText(u, ul),
          ConditionColor(u, ul));
}

// A rafter deflection: shown by its size, marked when it points upwards.
void RafterDeflectionLine(LineWriter& W, bool Renovated, bool Cantilever, double Signed,
                          double Limit)
{
    // Sign, percentage and colour use the size, since a negative value would otherwise pass any
    // positive limit. Both numbers are already in mm: -6.5 against 10 gives "(-) 6,50 mm", the
    // sign "  <  " and 65,00%.
    const double u = std::abs(Signed);
    std::string minus, limit;
    MinusMarkText(minus, Signed);
    // Code -1 selects the text "l / 200 = ", preceded by 1,5 and 2,0 as the flags require. The
    // limit itself is printed as passed.
    DeflectionLimitText(Renovated, Cantilever, limit, -1, Limit);
    W.Add("u%Dfin%N = " + minus + F2(u) + " mm" + SignText(u, Limit) + " u%Dnet,fin%N = " + limit +
              PctText(u, Limit),
          ConditionColor(u, Limit));
}

void Rafter(LineWriter& W, const TParametryObliczen& P, const TDaneDodatkowe& D,
            const TWynikiObliczen& R)
{
    W.Head("%UZginanie%N");
    std::string combination;
    // Code 4 is caught here because the shared function would name it D; this report names it E.
    if (R.GoverningUlsCombination == 4)
        combination = "E (obc.stałe min., wiatr)";
    else
        KrokiewCombinationText(R.GoverningUlsCombination, combination, P.InsulationLoad);
    W.Head("decyduje kombinacja " + combination);
    // The span check is written only if the span moment is strictly larger in size; the support
    // check below is always written. With 3.2 kNm in the span and -4.1 kNm at the support, only
    // the support appears.
    const bool span = std::abs(R.SpanMoment) > std::abs(R.SupportMoment);
    if (span) {
        W.Head("Momenty obliczeniowe:");
        W.Add("M%Dprzęsł%N = " + F2(R.SpanMoment / 1000) +
              " kNm;     M%Dpodp%N = " + F2(R.SupportMoment / 1000) + " kNm");
        W.Head("%UWarunek nośności%N - przęsło:");
        StressPairLine(W, "%Ss%N%Dm,y,d%N = ", R.SpanStress / kMPa,
                       " MPa,  f%Dm,y,d%N = ", R.SpanFmd / kMPa);
        RatioCheckLine(W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", R.SpanRatio);
    } else {
        W.Head("Moment obliczeniowy: ");
        W.Add("M%Dpodp%N = " + F2(R.SupportMoment / 1000) + " kNm");
    }
    W.Head("Warunek nośności - podpora:");
    StressPairLine(W, "%Ss%N%Dm,y,d%N = ", R.SupportStress / kMPa,
                   " MPa,  f%Dm,y,d%N = ", R.SupportFmd / kMPa);
    RatioCheckLine(W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", R.SupportRatio);

    const bool topFree = D.TopEndFree != 0;
    switch (R.DeflGovSegment) {
    case 1:
        W.Head(topFree ? "%UUgięcie%N (dolny wspornik):" : "%UUgięcie%N (wspornik):");
        break;
    case 2:
        W.Head("%UUgięcie%N (odcinek środkowy):");
        break;
    case 3:
        W.Head(topFree ? "%UUgięcie%N (górny wspornik):" : "%UUgięcie%N (odcinek górny):");
        break;
    default:
        W.Head("%UUgięcie%N:");
        break;
    }
    // Segment 3 counts as a cantilever only when the top end is free. The choice decides both the
    // factor 2,0 in the limit text and whether a second deflection is listed.
    const bool cantilever = R.DeflGovSegment == 1 || (R.DeflGovSegment == 3 && topFree);
    const bool renovated = P.Renovation != 0;
    RafterDeflectionLine(W, renovated, cantilever, R.DeflGov, R.DeflGovLimit);
    // When a cantilever governs, the worst deflection between supports is added with its own
    // limit, so the reader sees both.
    if (cantilever) {
        W.Head(R.DeflSpanGovSegment == 2 ? "%UUgięcie%N (odcinek środkowy):"
                                         : "%UUgięcie%N (odcinek górny):");
        RafterDeflectionLine(W, renovated, false, R.DeflSpanGov, R.DeflSpanGovLimit);
    }
}

// Z is the variable extra load, empty or starting with "+", and is placed after the dead load in A
// to D. E, F and G do not mention it.
std::string PurlinUlsText(int Combination, const std::string& Z)
{
    switch (Combination) {
    case 1:
        return " A (obc.stałe max." + Z + "+śnieg+wiatr-wariant I)";
    case 2:
        return " B (obc.stałe max." + Z + "+śnieg+wiatr-wariant II)";
    case 3:
        return " C (obc.stałe max." + Z + "+śnieg)";
    case 4:
        return " D (obc.stałe max." + Z + ")";
    case 5:
        return " E (obc.stałe max.)";
    case 6:
        return " F (obc.stałe min.+wiatr-wariant I)";
    case 7:
        return " G (obc.stałe min.+wiatr-wariant II)";
    default:
        return {};
    }
}

void PurlinMoments(LineWriter& W, double My, double Mz)
{
    W.Add("M%Dy,max%N = " + F2(My / 1000) + " kNm;     M%Dz,max%N = " + F2(Mz / 1000) + " kNm");
}

// Only the total U is compared with the limit; the two components are there for information. All
// values arrive in metres.
void PurlinDeflection(LineWriter& W, const std::string& Combination, double Uz, double Uy, double U,
                      double Limit)
{
    W.Head("decyduje kombinacja " + Combination);
    W.Add("u%Dfin,z%N = " + F2(Uz * 1000) + " mm;     u%Dfin,y%N = " + F2(Uy * 1000) + " mm");
    W.Add("u%Dfin%N = " + F2(U * 1000) + " mm" + SignText(U, Limit) +
              " u%Dnet,fin%N = " + F2(Limit * 1000) + " mm" + PctText(U, Limit),
          ConditionColor(U, Limit));
}

void Purlin(LineWriter& W, const TParametryObliczen& P, const TDaneWyboczenia& Wy,
            const TWynikiObliczen& R)
{
    const int type = P.PurlinType;
    // The same condition as for the data lines, so a cantilever shows here exactly when it was
    // listed there.
    const bool cantilever = (type == 2 || type == 4 || type == 5) && Wy.PurlinCantilever != 0;
    W.Head("%UZginanie%N");
    // Needs both the switch and a positive value, so a load left in the record while switched off
    // is not named.
    const std::string z = P.PurlinExtraLoad != 0 && P.PurlinExtraVariable > 0 ? "+obc.zmienne" : "";
    W.Head("decyduje kombinacja " + PurlinUlsText(R.GoverningUlsCombination, z));
    W.Head("Momenty obliczeniowe" +
           std::string(type == 6    ? " (podporowe)"
                       : cantilever ? " (przęsłowe)"
                                    : "") +
           "%N");
    // For type 6 these fields appear under the heading for support moments. For a purlin with a
    // cantilever they are the span moments, and the support moments follow only when they govern.
    PurlinMoments(W, R.MySpan, R.MzSpan);
    if (cantilever && R.PurlinSupportGoverns) {
        W.Head("Momenty obliczeniowe (podporowe)");
        PurlinMoments(W, R.MySupport, R.MzSupport);
    }
    W.Head("Warunek nośności:");
    StressPairLine(W, "%Ss%N%Dm,y,d%N = ", R.SigmaMyd / kMPa,
                   " MPa,  f%Dm,y,d%N = ", R.FmYd / kMPa);
    StressPairLine(W, "%Ss%N%Dm,z,d%N = ", R.SigmaMzd / kMPa,
                   " MPa,  f%Dm,z,d%N = ", R.FmZd / kMPa);
    // The purlin check uses the constant k_m of rectangular sections.
    W.Add("k%Dm%N = " + F1(0.7));
    RatioCheckLine(
        W, "k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", R.RatioBending2);
    RatioCheckLine(
        W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", R.RatioBending1);
    W.Head(cantilever ? "%UUgięcie:%N (przęsło)" : "%UUgięcie:%N");
    PurlinDeflection(W, R.PurlinDeflCombination, R.PurlinUz, R.PurlinUy, R.PurlinUfin,
                     R.PurlinUnet);
    // The cantilever has its own governing combination, deflections and limit, so it is a second
    // complete check and may be red while the span is not.
    if (cantilever) {
        W.Head("%UUgięcie:%N (wspornik)");
        PurlinDeflection(W, R.PurlinCantDeflCombination, R.PurlinCantUz, R.PurlinCantUy,
                         R.PurlinCantUfin, R.PurlinCantUnet);
    }
}

} // namespace

void RoofResultLines(LineWriter& W, const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                     const TDaneDodatkowe& Dd, const TWynikiObliczen& Res)
{
    // Wy is needed only for the purlin's cantilever and Dd only for the rafter's free top end.
    // Other kinds add no lines.
    switch (Par.Kind) {
    case KindBattens:
        Battens(W, Par, Res);
        break;
    case KindRafter:
    case KindHipRafter:
        Rafter(W, Par, Dd, Res);
        break;
    case KindPurlin:
        Purlin(W, Par, Wy, Res);
        break;
    default:
        break;
    }
}
