/*
 * Looks up wood-based panel values by board kind and thickness, and derives the remaining values
 * of a timber class from three basic ones. GetPanelValues picks a table row and Write copies it
 * into the record, turning MPa and GPa into Pa. DeriveBasicProperties is independent of the tables
 * and stays in MPa and GPa, so its results must be scaled before they go into a TKlasaDrewna.
 */
#include "materials/timber/PanelValues.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double X = -1; // does not apply

// Strengths in MPa, moduli in GPa, density in kg/m³, in the order of the row below.
struct PanelRow {
    // The tables below fill these fields by position, so a field moved here shifts the meaning of
    // each column without a compile error.
    double fm90k, fmk, ftk, fck, fc90k, fvk, fv90k, Em90mean, Em0mean, Et0mean, Ec0mean, Gm0mean,
        Gm90mean, qk;
};

constexpr std::array<PanelRow, 6> kParticleDry = {{
    {20, 14.2, 8.9, 12, 10, 1.8, 6.6, 3.2, 2.2, 1.8, 1.8, 0.86, 0.2, 650},
    {18, 12.5, 7.9, 11.1, 10, 1.6, 6.1, 2.9, 1.9, 1.7, 1.7, 0.83, 0.2, 600},
    {15, 10.8, 6.9, 9.6, 10, 1.4, 5.5, 2.7, 1.6, 1.6, 1.6, 0.77, 0.2, 550},
    {X, 9.2, 6.1, 9, X, 1.2, 4.8, 2.4, X, 1.4, 1.4, 0.68, X, 500},
    {X, 7.5, 5, 7.6, X, 1.1, 4.4, 2.1, X, 1.2, 1.2, 0.6, X, 500},
    {X, 5.8, 4.4, 6.1, X, 1, 4.2, 1.8, X, 1.1, 1.1, 0.55, X, 500},
}};
constexpr std::array<PanelRow, 6> kParticleHumid = {{
    {20, 15, 9.4, 12.7, 10, 1.9, 7, 3.5, 2.2, 2, 2, 0.96, 0.2, 650},
    {18, 13.3, 8.5, 11.8, 10, 1.7, 6.5, 2.3, 1.9, 1.9, 1.9, 0.93, 0.2, 600},
    {15, 11.7, 7.4, 10.3, 10, 1.5, 5.9, 3, 1.6, 1.8, 1.8, 0.86, 0.2, 550},
    {X, 10, 6.6, 9.8, X, 1.3, 5.2, 2.6, X, 1.5, 1.5, 0.75, X, 500},
    {X, 8.3, 5.6, 8.5, X, 1.2, 4.8, 2.3, X, 1.4, 1.4, 0.69, X, 500},
    {X, 7.5, 5.6, 7.8, X, 1, 4.4, 2.1, X, 1.3, 1.3, 0.66, X, 500},
}};
constexpr std::array<PanelRow, 2> kFibreMedium = {{
    {17, X, 9, 9, X, 0.3, 5.5, 3.1, 2, 3.1, 3.1, 1.3, 0.2, 650},
    {15, X, 8, 8, X, 0.25, 4.5, 2.9, 2, 2.9, 2.9, 2.1, 0.2, 600},
}};
constexpr std::array<PanelRow, 3> kFibreHard = {{
    {37, 20, 27, 28, 14, 3, 19, 5, 2.5, 5, 5, 2.1, 0.2, 900},
    {35, 20, 26, 27, 14, 3, 18, 4.8, 2.5, 4.8, 4.8, 2.0, 0.2, 850},
    {32, 20, 23, 24, 14, 2.5, 16, 4.6, 2.5, 4.6, 4.6, 1.9, 0.2, 800},
}};

// Passes the -1 marker through unscaled; multiplied, it would become -1e6 or -1e9 and no longer
// compare equal to -1.
double Scaled(double V, double Unit) { return V < 0 ? V : V * Unit; }

void Write(const PanelRow& R, TKlasaDrewna& Rec)
{
    constexpr double MPa = 1e6, GPa = 1e9;
    Rec.fm90k = Scaled(R.fm90k, MPa);
    Rec.fmk = Scaled(R.fmk, MPa);
    Rec.ftk = Scaled(R.ftk, MPa);
    Rec.fck = Scaled(R.fck, MPa);
    Rec.fc90k = Scaled(R.fc90k, MPa);
    Rec.fvk = Scaled(R.fvk, MPa);
    Rec.fv90k = Scaled(R.fv90k, MPa);
    Rec.Em90mean = Scaled(R.Em90mean, GPa);
    Rec.Em0mean = Scaled(R.Em0mean, GPa);
    Rec.Et0mean = Scaled(R.Et0mean, GPa);
    Rec.Ec0mean = Scaled(R.Ec0mean, GPa);
    Rec.Gm0mean = Scaled(R.Gm0mean, GPa);
    Rec.Gm90mean = Scaled(R.Gm90mean, GPa);
    // Density is already in kg/m³ and takes no factor.
    Rec.qk = R.qk;
}

// Band of a particleboard: 6-14, 14-21, 21-26, 26-33, 33-40 (40 included), over 40.
int ParticleBand(double T)
{
    // The lower bound belongs to the band and the upper one does not, so 14 mm falls in band 1;
    // only 40 mm still counts in the band it closes. The result is the row index of both
    // particleboard tables.
    if (T < 6) return -1;
    if (T < 14) return 0;
    if (T < 21) return 1;
    if (T < 26) return 2;
    if (T < 33) return 3;
    if (T <= 40) return 4;
    return 5;
}

} // namespace

bool GetPanelValues(int Kind, TKlasaDrewna& Rec, double T)
{
    // NaN fails every comparison, so without this test it would end up in the last row of a table.
    if (std::isnan(T)) return false;
    switch (Kind) {
    case PanelParticleDry:
    case PanelParticleHumid: {
        const int band = ParticleBand(T);
        if (band < 0) return false;
        Write((Kind == PanelParticleDry ? kParticleDry
                                        : kParticleHumid)[static_cast<std::size_t>(band)],
              Rec);
        return true;
    }
    case PanelFibreMedium:
        // Fibreboard has no lower thickness limit here, unlike particleboard: 10 mm or less takes
        // the first row.
        Write(kFibreMedium[T <= 10 ? 0 : 1], Rec);
        return true;
    case PanelFibreHard:
        Write(kFibreHard[T <= 3.5 ? 0 : T <= 5.5 ? 1 : 2], Rec);
        return true;
    default:
        return false;
    }
}

void DeriveBasicProperties(double fmk, double E0mean, double qk, int Kind, TDerivedValues& V)
{
    // A negative base with a fractional exponent makes std::pow return NaN, hence the floor at 0.
    const double f = std::max(fmk, 0.0);
    V.ft0k = 0.6 * f;
    // The cap of 0.6 is reached at a density of 400 kg/m³; 350 gives 0.525.
    V.ft90k = std::min(0.0015 * qk, 0.6);
    V.fc0k = 5 * std::pow(f, 0.45);
    // The cap of 3.8 takes over at an f_m,k of about 40; 24 gives 0.2 * 24^0.8, about 2.54.
    V.fvk = std::min(0.2 * std::pow(f, 0.8), 3.8);
    V.Gmean = E0mean / 16;
    // Glulam matches neither branch, so V must already hold its three values before the call.
    if (Kind == TimberKindSoftwood) {
        V.fc90k = 0.007 * qk;
        V.E005 = 0.67 * E0mean;
        V.E90mean = E0mean / 30;
    } else if (Kind == TimberKindHardwood) {
        V.fc90k = 0.015 * qk;
        V.E005 = 0.84 * E0mean;
        V.E90mean = E0mean / 15;
    }
}
