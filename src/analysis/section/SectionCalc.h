#pragma once
// The section design run shared by ObliczPrzekroj and ObliczSlup: one object per
// calculation, holding its own copy of the parameters, the section values and a copy of
// the result that is handed back only when the calculation gets through.

#include <cstdint>
#include <string>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/section/SectionShapes.h"

class TSectionCalc {
public:
    // Column: the column's variant of the trace (and no slenderness-limit ratios).
    TSectionCalc(CalcTrace* Lines, const TParametryObliczen& Par, const TDaneDodatkowe& Extra,
                 bool Column, const TWynikiObliczen& Start, const Timber03150Service& Timber);

    // Writes a trace line when a trace is given.
    void Line(const std::string& Text);

    // Everything after the heading lines; returns the status. Result() then holds the
    // result to hand back (status 0 and 1; for other codes the caller's record stays).
    std::uint8_t Run();
    const TWynikiObliczen& Result() const { return R; }

private:
    std::uint8_t Fail(const std::string& Reason);
    bool SectionStage(std::string& Reason);
    void SectionLines();
    bool CheckInputs(std::string& Reason) const;
    std::string NonFiniteSectionInput() const;
    std::string NonFiniteInput() const;
    void Tension();
    void Strengths();
    bool Buckling(std::string& Reason);
    bool Compression(std::string& Reason);
    void BendingStresses();
    void PartCheck(int Part, double Sigma, bool Compressed);
    void BendingRatios();
    bool Stability(std::string& Reason);
    void BendingSlenderness(double ld, bool Active, double& ly, double& lz);
    void Combined();
    bool Shear(std::string& Reason);
    void TorsionStep();
    bool Deflection(std::string& Reason);
    bool Finite() const;

    CalcTrace* Lines_;
    const Timber03150Service& Timber_;
    TParametryObliczen P; // own copy: units are converted from it, never changed in it
    const TDaneDodatkowe& X;
    bool Column_;
    TWynikiObliczen R;

    // Inputs in SI units.
    std::string ClassName;
    int Check = 0;
    int Dur = 0, Serv = 0;
    bool Incr = false;
    double Nt = 0, Nc = 0, My = 0, Mz = 0, V = 0, Mtor = 0; // N, N·m; moments, V as magnitudes
    bool MyNegative = false; // M_y was given negative: the lower side is compressed
    TSectionGeometry G;
    double SizeB = 0; // width used as the size of the size factors and the volume factor
    double K = 0;     // slip modulus of one fastener, N/mm
    TSectionProps S;

    // Values carried between the steps.
    double LambdaRelY = 0, LambdaRelZ = 0;
};
