#include "analysis/reinforced/BelkaWzmocniona.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "model/record/Cp1250.h"
#include "model/text/NumberFormat.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/common/CheckFunctions.h"
#include "analysis/common/RectSection.h"
#include "analysis/common/TraceNumbers.h"

namespace {

constexpr double kKm = 0.7;

using namespace tracefmt;

// Text cut to at most N characters, as a short string of that length holds it.
std::string CutChars(const std::string& Utf8, std::size_t N)
{
    std::size_t pos = 0, count = 0;
    char32_t cp = 0;
    while (count < N && NextUtf8(Utf8, pos, cp)) ++count;
    return Utf8.substr(0, pos);
}

// "ceownik C 80 ze stali St3" or "2 ceowniki C 80 ze stali St3".
std::string ReinforcementLine(bool Two, const std::string& Channel, const std::string& Grade)
{
    const std::string Head = Two ? "2 ceowniki " : "ceownik ";
    const std::size_t CutName = Two ? 71 : 68, CutAll = Two ? 81 : 78;
    return CutChars(CutChars(Head + Channel, CutName) + " ze stali ", CutAll) + Grade;
}

std::string SharesLine(double Timber, double Steel)
{
    return " dla drewna k = " + F000(Timber) + ";  dla stali k = " + F000(Steel);
}

// Why the steel grade gives no usable f_d for a part Tmm thick, or "".
std::string SteelProblem(const TStal03200& G, const std::string& Name, double Tmm, double fd)
{
    if (G.RangeCount <= 0) return "Nieznany gatunek stali \"" + Name + "\".";
    if (PositiveFinite(fd)) return std::string();
    const int n = std::clamp<int>(G.RangeCount, 0, MaxSteelRanges);
    const bool Covered = std::any_of(G.Thicknesses.begin(), G.Thicknesses.begin() + n,
                                     [&](double t) { return t / 1000.0 + 1e-7 >= Tmm / 1000.0; });
    if (!Covered)
        return "Ceownik o grubości " + FormatFloat("0.0", Tmm) +
               " mm jest grubszy niż zakresy grubości stali " + Name + ".";
    return "Wytrzymałość obliczeniowa stali " + Name + " równa zeru.";
}

} // namespace

namespace {

// The channels: f_d of their grade for the thicker of web and flange, E, and the section
// values of one channel or of both together (cm⁴, cm³).
struct TChannels {
    double fd = 0, Es = 0, Ix = 0, Iy = 0, Wx = 0, Wy = 0;
};

// The steel step: the reinforcement line, the grade's f_d and the channel values. "" or
// why the channels cannot be calculated with.
std::string ChannelsOf(CalcTrace& Trace, const TDaneDodatkowe& X, const Steel03200Service& Steel,
                       TChannels& Ch)
{
    // For two channels every channel value counts twice.
    const std::string GradeName = X.SteelGrade.Get();
    const TStal03200 G = Steel.getStal03200(GradeName);
    const TCeownikRec& C = X.Channel;
    const bool Two = X.OneSided == 0;
    const double n = Two ? 2.0 : 1.0;
    Trace.Add(ReinforcementLine(Two, C.Name.Get(), GradeName));
    // Both thicknesses must be numbers: a damaged one must not drop out of the maximum.
    const double Tmm = std::max<double>(C.Tw, C.Tf);
    if (!PositiveFinite(C.Tw) || !PositiveFinite(C.Tf) || !PositiveFinite(Tmm))
        return "Grubość środnika i półki ceownika musi być większa od zera.";
    Ch.fd = Get_fd_Stal03200(G, Tmm / 1000.0);
    if (std::string Why = SteelProblem(G, GradeName, Tmm, Ch.fd); !Why.empty()) return Why;
    Trace.Add(" przyjęto fd = " + FormatFloat("0.0", Ch.fd / 1e6) + " MPa");
    Ch.Es = G.E;
    Ch.Ix = n * C.Ix;
    Ch.Iy = n * C.Iy;
    Ch.Wx = n * C.Wx;
    Ch.Wy = n * C.Wy;
    if (!PositiveFinite(Ch.Es) || !PositiveFinite(Ch.Ix) || !PositiveFinite(Ch.Iy) ||
        !PositiveFinite(Ch.Wx) || !PositiveFinite(Ch.Wy))
        return "Nieprawidłowe wartości przekroju ceownika " + C.Name.Get() + ".";
    return std::string();
}

// Shares of the moments in proportion to the bending stiffness, the timber with its
// long-term modulus.
void MomentShares(CalcTrace& Trace, const TChannels& Ch, double Efin, TWynikiObliczen& R)
{
    Trace.Add("współczynniki rozdziału obciążenia dla kierunku pionowego:");
    R.TimberShareV = R.InertiaY / (R.InertiaY + Ch.Es * Ch.Ix * 1e-8 / Efin);
    R.SteelShareV = 1.0 - R.TimberShareV;
    Trace.Add(SharesLine(R.TimberShareV, R.SteelShareV));
    Trace.Add("współczynniki rozdziału obciążenia dla kierunku poziomego:");
    R.TimberShareH = R.InertiaZ / (R.InertiaZ + Ch.Es * Ch.Iy * 1e-8 / Efin);
    R.SteelShareH = 1.0 - R.TimberShareH;
    Trace.Add(SharesLine(R.TimberShareH, R.SteelShareH));
}

// The timber share in bending about both axes; the section is symmetric, so a moment
// counts by its size.
void TimberBending(double b, double h, double My, double Mz, double fmy, double fmz,
                   TWynikiObliczen& R)
{
    R.SigmaMyd = SigmaZginania(R.TimberShareV * std::abs(My) * 1000.0, b, h);
    R.SigmaMzd = SigmaZginania(R.TimberShareH * std::abs(Mz) * 1000.0, h, b);
    R.Km = kKm;
    R.FmYd = fmy;
    R.FmZd = fmz;
    const double ry = R.SigmaMyd / fmy, rz = R.SigmaMzd / fmz;
    R.Bending2Axial = 0;
    R.Bending2Y = ry;
    R.Bending2Z = kKm * rz;
    R.RatioBending2 = R.Bending2Axial + R.Bending2Y + R.Bending2Z;
    R.Bending1Axial = 0;
    R.Bending1Z = rz;
    R.Bending1Y = kKm * ry;
    R.RatioBending1 = R.Bending1Axial + R.Bending1Z + R.Bending1Y;
}

// The deflections (m) under the characteristic moments, the timber's with creep, the
// steel's without; false when the steel's are not finite.
bool Deflections(CalcTrace& Trace, const TParametryObliczen& P, const TDaneDodatkowe& X,
                 const TKlasaDrewna& K, const TChannels& Ch, double kdef, TWynikiObliczen& R)
{
    const double l = P.EffectiveSpan, Myk = X.Myk, Mzk = X.Mzk;
    const double Limit = GraniczneUgiecie(P.Renovation != 0, P.DeflectionLimit, l);
    R.DeflGovLimit = Limit * 1000.0;
    Trace.Add("   u_net,fin = " + F000(R.DeflGovLimit) + " mm");
    const double c = l * l * 5.0 / 48.0;
    const double uy =
        c * X.AlphaK * Myk * 1000.0 * R.TimberShareV / (K.E0mean * R.InertiaY) * (1.0 + kdef);
    const double uz =
        c * X.AlphaKz * Mzk * 1000.0 * R.TimberShareH / (K.E0mean * R.InertiaZ) * (1.0 + kdef);
    const double u = std::sqrt(uy * uy + uz * uz);
    R.DeflGov = u * 1000.0;
    // Ix and Iy already hold both channels, so the steel deflection needs no halving.
    const double usy = c * X.AlphaK * Myk * 1000.0 * R.SteelShareV / (Ch.Es * Ch.Ix * 1e-8);
    const double usz = c * X.AlphaKz * Mzk * 1000.0 * R.SteelShareH / (Ch.Es * Ch.Iy * 1e-8);
    if (X.ReinforcedCheck == 1) {
        Trace.Add(" dla drewna (po uzwględnieniu pełzania):");
        Trace.Add("  u,net,y =" + F00(uy * 1000.0) + " mm");
        Trace.Add("  u,net,z =" + F00(uz * 1000.0) + " mm");
        Trace.Add("  u,net =" + F00(u * 1000.0) + " mm");
        Trace.Add(" dla stali:");
        Trace.Add("  u,net,y =" + F00(usy * 1000.0) + " mm");
        Trace.Add("  u,net,z =" + F00(usz * 1000.0) + " mm");
    }
    return std::isfinite(usy) && std::isfinite(usz);
}

} // namespace

std::uint8_t ObliczBelkaWzmocniona(CalcTrace& Trace, const TParametryObliczen& Params,
                                   const TDaneDodatkowe& Extra, TWynikiObliczen& Wyniki,
                                   const Timber03150Service& Timber,
                                   const Steel03200Service& Steel)
{
    const TParametryObliczen& P = Params;
    const TDaneDodatkowe& X = Extra;
    Trace.Clear();
    Trace.Add("Obliczenia wytrzymałościowe przekroju drewnianego wzmocnionego ceownikiem stalowym");

    const std::string ClassName = P.TimberClass.Get();
    const TKlasaDrewna K = Timber.getTimber03150(ClassName);
    // f_m,k, E_0,mean of the deflection, ρ_k of the mass per metre.
    if (std::string Why = TimberClassProblem(K, TimberFmk | TimberE0mean | TimberRhok);
        !Why.empty())
        return CalcError(Trace, Why);
    const int Sc = P.ServiceClass, Ld = P.LoadDurationClass;
    if (Sc < 0 || Sc > 2) return CalcError(Trace, "Nieprawidłowa klasa użytkowania.");
    if (Ld < 0 || Ld > 4) return CalcError(Trace, "Nieprawidłowa klasa trwania obciążenia.");

    // Work on a copy: the result is written only when every step has succeeded.
    TWynikiObliczen R = Wyniki;
    R.TimberClass = K;
    R.SolidTimber = K.typ == TimberKindSoftwood || K.typ == TimberKindHardwood;
    R.BuiltUp = 0;
    Trace.Add("drewno klasy " + ClassName);

    TChannels Ch;
    if (std::string Why = ChannelsOf(Trace, X, Steel, Ch); !Why.empty())
        return CalcError(Trace, Why);

    const double b = P.Width / 100.0, h = P.Height / 100.0;
    if (!PositiveFinite(b) || !PositiveFinite(h))
        return CalcError(Trace, "Wymiary przekroju belki muszą być większe od zera.");
    const double l = P.EffectiveSpan;
    if (!PositiveFinite(l)) return CalcError(Trace, "Rozpiętość belki musi być większa od zera.");
    const double My = P.My, Mz = P.Mz, Myk = X.Myk, Mzk = X.Mzk;
    if (!AllFinite({My, Mz, Myk, Mzk, X.AlphaK, X.AlphaKz, P.DeflectionLimit}))
        return CalcError(Trace, "Nieprawidłowa wartość momentu, współczynnika ugięcia lub "
                                "ugięcia granicznego.");
    const bool UseKh = P.StrengthIncrease != 0;
    const double fmy = Timber.Get_fmd(UseKh, ClassName, h, Ld, Sc);
    const double fmz = Timber.Get_fmd(UseKh, ClassName, b, Ld, Sc);
    if (!PositiveFinite(fmy) || !PositiveFinite(fmz))
        return CalcError(Trace, "Wytrzymałość obliczeniowa drewna na zginanie równa zeru.");

    // Timber section.
    WriteRectSection(R, b, h);
    R.SectionDepth = h;
    R.MassPerMetre = R.Area * K.qk;

    const double kdef = GetKdef(Ld, Sc);
    MomentShares(Trace, Ch, K.E0mean / (1.0 + kdef), R);
    TimberBending(b, h, My, Mz, fmy, fmz, R);

    // Steel share against the channels' capacity (kNm).
    R.ChannelMRx = 0.75 * Ch.Wx * 1e-6 * Ch.fd / 1000.0;
    R.ChannelMRy = Ch.Wy * 1e-6 * Ch.fd / 1000.0;
    R.ChannelRatioX = std::abs(My) * R.SteelShareV / R.ChannelMRx;
    R.ChannelRatioY = std::abs(Mz) * R.SteelShareH / R.ChannelMRy;

    if (X.ReinforcedCheck == 0) {
        Trace.Add("  Wyliczono sigma_m,y,d =" + F00(R.SigmaMyd / 1e6) + " MPa");
        Trace.Add("  Wyliczono sigma_m,z,d =" + F00(R.SigmaMzd / 1e6) + " MPa");
        Trace.Add("  Przyjęto k_m = " + FormatFloat("0.0", kKm));
    }

    const bool SteelFinite = Deflections(Trace, P, X, K, Ch, kdef, R);
    if (!AllFieldsFinite(R) || !SteelFinite)
        return CalcError(Trace, "Wynik obliczeń nie jest liczbą skończoną.");
    Wyniki = R;
    return StatusOk;
}
