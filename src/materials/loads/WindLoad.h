#pragma once
// Characteristic wind load on the slopes of a duo-pitch roof or a duo-pitch canopy, kN/m²
// of the slope (positive pressure, negative suction), after PN-77/B-02011 and after its
// amendment PN-B-02011:1977/Az1:2009.
//
// Codes: roof type 1 is a canopy ("Wiata dwuspadowa  (Z1-9)"), any other a roof ("Dach
// dwuspadowy  (Z1-3)"); zones PN-77/B-02011 0..4 ("I", "II", "IIa", "IIb", "III"), Az1
// 0..4 ("I", "II", "III", "granica I i II", "granica I i III"); terrain 0..2 ("A", "B", "C").
// H (or A) is the altitude in m above sea level, z the building height in m, α in degrees.
//
// Inputs outside the lists or ranges (zone, terrain, z < 0, α above 90°, the altitude
// outside -100..8848 m where the zone uses it) give an error result; see LoadInputs.h.

#include <cstdint>
#include <string>

#include "model/record/SubRecords.h"

#include "materials/loads/LoadResult.h"

// Characteristic pressure times the exposure factor C_e(z) and the gust factor 1.8.
TLoadResult ObcWiatrPN77(std::int32_t Zone, std::int32_t Terrain, double H, double Z);
TLoadResult ObcWiatrAz1(std::int32_t Zone, std::int32_t Terrain, double A, double Z);

// The pressure above times the slope's aerodynamic coefficient: windward slope in the
// variants I and II, leeward slope.
TLoadResult ObcWiatrPklI(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double H,
                         double Z, double Alpha);
TLoadResult ObcWiatrPklII(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double H,
                          double Z, double Alpha);
TLoadResult ObcWiatrPkp(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double H,
                        double Z, double Alpha);
TLoadResult ObcWiatrAz1PklI(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain,
                            double A, double Z, double Alpha);
TLoadResult ObcWiatrAz1PklII(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain,
                             double A, double Z, double Alpha);
TLoadResult ObcWiatrAz1Pkp(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double A,
                           double Z, double Alpha);

// Zone of one standard's list to the corresponding zone of the other's; -1 for a zone
// outside the list. PN-77 I -> I, II/IIa/IIb -> II, III -> III; Az1 I -> I,
// II and "granica I i II" -> II, III and "granica I i III" -> III.
std::int32_t StrefaPN77ToAz1(std::int32_t Zone);
std::int32_t StrefaAz1ToPN77(std::int32_t Zone);

// Whether the zone's pressure depends on the altitude (PN-77/B-02011 zone III; every Az1
// zone but II): only then is the altitude checked, written in the text and edited.
bool WindPN77UsesAltitude(std::int32_t Zone);
bool WindAz1UsesAltitude(std::int32_t Zone);

// The one-line description of a wind case for the calculation note; Text is replaced.
// A zone or terrain outside its list is written without its name.
void OpisWiatrPN77(const TWindParams& Case, std::string& Text, double H);
void OpisWiatrAz1(const TWindParams& Case, std::string& Text, double H);
