#pragma once
// The section-characteristics lines that the drawings print in their corner: area,
// section moduli (not for built-up sections), second moments and mass per metre.
// Lines 1 to Block.CharCount; Block.Count is not touched.

#include "analysis/common/WynikiObliczen.h"

#include "report/ReportBlock.h"

// Values: the section part of the result (Area, ModulusY/Z, InertiaY/Z, MassPerMetre,
// BuiltUp); Shape: the element's section shape 1..10 (",ef" marks of built-up shapes).
void BuildSectionCharLines(const TWynikiObliczen& Values, int Shape, TReportBlock& Block);
