#pragma once
// The data ("DANE") lines of an element: the cross-section, the timber and service
// conditions, and the input of the element's kind, each a label and a value split by
// "@@". Lines run from 1 to Block.Count. The fastener joint (8) has a data section of its
// own (BuildFastenerDaneLines).

#include "model/record/ElementRec.h"

#include "materials/timber/KlasaDrewna.h"

#include "report/ReportBlock.h"

// Klasa1 is the element's timber class record (member 1 of a joint), Klasa2 member 2's:
// the result's records after a calculation of status 0 or 21; after any other, or none,
// the caller looks the element's classes up by name (the result may hold another
// element's).
void BuildDaneLines(int Level1, int Level2, int Level3, const TParametryObliczen& Par,
                    const TDaneWyboczenia& Wy, const TKlasaDrewna& Klasa1, const TDaneDodatkowe& Dd,
                    const TDaneLacznika& Lc, const TDaneDodatkowe2& D2, const TKlasaDrewna& Klasa2,
                    TReportBlock& Block);

// The same for a whole element.
void BuildDaneLines(int Level1, int Level2, int Level3, const TElementRec& Element,
                    const TKlasaDrewna& Klasa1, const TKlasaDrewna& Klasa2, TReportBlock& Block);
