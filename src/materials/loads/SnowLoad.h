#pragma once
// Characteristic snow load on a roof slope, kN/m² of the horizontal projection, after
// PN-80/B-02010 and after its amendment Az1.
//
// Zones: PN-80/B-02010 0..3 ("I".."IV"), Az1 0..4 ("1".."5"). The flag is the unheated
// roof (canopy or flat roof over an unheated, uninsulated building) under PN-80/B-02010
// and the lower or sheltered object under Az1; either raises the load by 1.2.
// The shape coefficient is C1 (single slope, windward side) in the plain functions and C2
// (the second slope of a duo-pitch roof) in the "b" functions.
//
// Inputs outside the lists or ranges (zone, α above 90°, the altitude outside
// -100..8848 m where the zone uses it) give an error result; see LoadInputs.h.

#include <cstdint>
#include <string>

#include "model/record/SubRecords.h"

#include "materials/loads/LoadResult.h"

TLoadResult ObcSniegPN80(std::int32_t Zone, bool Unheated, double Alpha, double H);
TLoadResult ObcSniegPN80b(std::int32_t Zone, bool Unheated, double Alpha, double H);
TLoadResult ObcSniegAz1(std::int32_t Zone, bool Lower, double Alpha, double A);
TLoadResult ObcSniegAz1b(std::int32_t Zone, bool Lower, double Alpha, double A);

// Whether the zone's ground load depends on the altitude (PN-80/B-02010 zone IV; Az1
// zones 1, 3 and 5): only then is the altitude checked, written in the text and edited.
bool SnowPN80UsesAltitude(std::int32_t Zone);
bool SnowAz1UsesAltitude(std::int32_t Zone);

// The one-line description of a snow case for the calculation note; Text is replaced.
// The altitude is written only for the zones whose load depends on it. A PN-80/B-02010
// zone outside the list is written without its name; an Az1 zone always by its number.
void OpisSniegPN80(const TSnowParams& Case, std::string& Text, double H);
void OpisSniegAz1(const TSnowParams& Case, std::string& Text, double A);
