#pragma once
// The built-up I section that the section, report and section-design benchmarks time:
// C24, span 4 m, bending about both axes with compression, stability checked.

#include "model/record/CalcParams.h"

inline void SetBuiltUpSection(TParametryObliczen& p)
{
    p.TimberClass.Set("C24");
    p.LoadDurationClass = 2;
    p.SectionShape = 5;
    p.Width = 5;
    p.Height = 20;
    p.UpperWidth = p.LowerWidth = 12;
    p.UpperHeight = p.LowerHeight = 5;
    p.FastenerKind = 4;
    p.FastenerDiameter = 4;
    p.FastenerSpacing = 100;
    p.Span = 4;
    p.CheckKind = 6;
    p.My = 8;
    p.Mz = 0.5;
    p.Nc = 60;
    p.BucklingLengthY = p.BucklingLengthZ = 4;
    p.CheckStability = 1;
    p.LateralLength = 4;
    p.LoadLevel = 0.5;
    p.SlendernessLimit = 150;
}
