#pragma once
// Reference values of the materials window: the characteristic values of wood-based
// panels by kind and nominal thickness, and the values of a timber class derived from
// f_m,k, E_0,mean and ρ_k by the relations of EN 338 Annex A.

#include "materials/timber/KlasaDrewna.h"

// Board kinds of GetPanelValues.
inline constexpr int PanelParticleDry = 0;   // flat-pressed particleboard, dry conditions
inline constexpr int PanelParticleHumid = 1; // flat-pressed particleboard, humid conditions
inline constexpr int PanelFibreMedium = 2;   // medium-hard fibreboard
inline constexpr int PanelFibreHard = 3;     // hard fibreboard

// Writes fm90k, fmk, ftk, fck, fc90k, fvk, fv90k, Em90mean, Em0mean, Et0mean, Ec0mean,
// Gm0mean, Gm90mean and qk of board Kind at thickness T (mm), -1 where a value does not
// apply; strengths and moduli in Pa. Particleboard below 6 mm, any other kind or a T that
// is not a number writes nothing and returns false; every other field keeps its value.
bool GetPanelValues(int Kind, TKlasaDrewna& Rec, double T);

// The values derived from the basic ones, in MPa and GPa as the class editor shows them.
struct TDerivedValues {
    double ft0k = 0, ft90k = 0, fc0k = 0, fc90k = 0, fvk = 0; // MPa
    double E005 = 0, E90mean = 0, Gmean = 0;                  // GPa
};

// fmk in MPa, E0mean in GPa, qk in kg/m³, Kind 0 softwood, 1 hardwood, 2 glulam. For
// glulam f_c,90,k, E_0,05 and E_90,mean are not derived: they keep what Values held.
// f_m,k below 0 is taken as 0.
void DeriveBasicProperties(double fmk, double E0mean, double qk, int Kind, TDerivedValues& Values);
