#pragma once
// Input blocks of the fastener tests: both members C24 (ρ_k = 350 kg/m³), service class 1,
// medium-term load, so k_mod = 0.8 and f_h,d = 0.8·f_h,k/1.3, M_y,d = M_y,k/1.1.

#include <cmath>
#include <cstdint>
#include <string>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"
#include "model/text/NumberFormat.h"

#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/fastener/Lacznik.h"

inline TParametryObliczen JointParams(const char* Class1 = "C24")
{
    TParametryObliczen p{};
    p.TimberClass.Set(Class1);
    p.ServiceClass = 0;
    p.LoadDurationClass = 2;
    return p;
}

// A smooth nail 4.0 x 100 without pre-drilling, single shear, t1 = 3.8 cm, t2 = 6 cm.
inline TDaneLacznika NailJoint()
{
    TDaneLacznika c{};
    c.Member2Class.Set("C24");
    c.JointType = 0;
    c.FastenerKind = 4;
    c.Diameter = 4.0;
    c.Length = 100;
    c.Thickness1 = 3.8;
    c.Thickness2 = 6.0;
    c.PlateThickness = 2;
    c.TimberTimberType = 0;
    return c;
}

// A bolt M12 of class 4.6 (f_u,k = R_m = 400 MPa).
inline TDaneLacznika BoltJoint(int JointType)
{
    TDaneLacznika c = NailJoint();
    c.JointType = JointType;
    c.FastenerKind = 1;
    c.BoltClass = 1;
    c.Diameter = 12;
    return c;
}

struct JointRun {
    std::uint8_t status = 255;
    TWynikiObliczen r;
    CalcTrace trace;

    // The result starts from recognisable values, so fields left alone show.
    explicit JointRun(const TDaneLacznika& c, const TParametryObliczen& p = JointParams(),
                      const Timber03150Service& timber = BuiltInTimber())
    {
        r.FastenerRd = 123;
        r.FastenerAnchorage = 7;
        r.FastenerAnchorageMin = 8;
        status = ObliczLacznik(trace, p, c, r, timber);
    }
    bool Has(const std::string& line) const
    {
        for (const std::string& l : trace.Lines())
            if (l == line) return true;
        return false;
    }
    bool Mentions(const std::string& part) const
    {
        for (const std::string& l : trace.Lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// The decimal comma for the trace texts, put back afterwards.
struct CommaSeparator {
    char old = GetDecimalSeparator();
    CommaSeparator() { SetDecimalSeparator(','); }
    ~CommaSeparator() { SetDecimalSeparator(old); }
};
