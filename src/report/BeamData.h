#pragma once
// The data lines of beams and the whole data section of a dowel-type fastener joint.

#include "model/record/ElementRec.h"

#include "materials/timber/KlasaDrewna.h"

#include "report/LineWriter.h"
#include "report/ReportBlock.h"

// The beam's geometry and loads, after the section and timber lines.
void BeamDaneLines(LineWriter& W, const TParametryObliczen& Par);

// The joint's lines from line 1 (the block is reset first); sets Count. Klasa1 and
// Klasa2 are the class records of members 1 and 2.
void BuildFastenerDaneLines(int Level1, int Level2, int Level3, const TParametryObliczen& Par,
                            const TKlasaDrewna& Klasa1, const TDaneDodatkowe& Dd,
                            const TDaneLacznika& Lc, const TKlasaDrewna& Klasa2,
                            TReportBlock& Block);
