#pragma once
// The working state of one fastener calculation, shared by its steps (lateral and axial
// joints). Lengths in m, strengths in Pa, moments in N·m unless the name says mm.

#include <cstdint>
#include <string>

#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

class TLacznikCalc {
public:
    TLacznikCalc(CalcTrace& Trace, const TParametryObliczen& Params,
                 const TDaneLacznika& Connection, const TWynikiObliczen& Start,
                 const Timber03150Service& Timber);

    // The whole calculation; R holds the result to commit unless the status is 3.
    std::uint8_t Run();
    TWynikiObliczen R;

private:
    // Input checks; "" when the joint can be calculated, else the reason.
    std::string Problem() const;
    std::string ClassProblem(int Member, const TKlasaDrewna& K) const;
    void Material();

    // Joint types.
    std::uint8_t LateralTimber();
    std::uint8_t LateralSteel();
    std::uint8_t Axial();
    std::uint8_t AxialBolt();

    // Trace pieces.
    void MemberLines(const char* Indent, const TKlasaDrewna& K, double k90, double fhd,
                     const char* FhName);
    std::string FastenerLine(bool SteelJoint) const;
    void MydLine();
    std::string Mm(double Metres) const; // "0.0" of Metres in mm

    // l_ef = min(Raw, Cap) (no cap when Cap < 0); writes the anchorage line and the
    // result fields; false after the failure line when it is too short.
    bool Anchorage(double Raw, double Cap, bool Axial);

    // R_d from RN (N) and its line Label + R_d in kN; status 3 with the reason, R_d left
    // alone, when RN is not finite (a capacity mode outside the formulas' range).
    std::uint8_t Finish(double RN, const char* Label);

    CalcTrace& T;
    const TParametryObliczen& P;
    const TDaneLacznika& C;
    const Timber03150Service& Service;
    std::string ServiceProblem; // why the user's classes did not load

    int Joint = 0, Kind = 0, BoltClass = 0;
    double dMm = 0, d = 0, lMm = 0, l = 0, t1 = 0, t2 = 0, tsMm = 0, ts = 0;
    double Alpha1 = 0, Alpha2 = 0; // degrees
    bool Unlimited = false;
    double Kmod = 0;
    TKlasaDrewna K1, K2;
    double K90_1 = 0, K90_2 = 0, Fh1d = 0, Fh2d = 0, Myd = 0;
    double Lef = 0;
};
