#pragma once
// Checks of the inputs shared by the snow and wind loads, with the messages that callers
// show. Each check gives an empty text when the input is usable.
//
// Ranges: the roof angle up to 90° (a negative one is a flat roof); the altitude -100..8848 m
// (sites below sea level, such as the Vistula delta, take the formulas' floors, the load of 0 m; -1
// is the windows' marker of the automatic-change box and counts as 0 m); the building height z >= 0
// m; every value finite.

#include <cstdint>
#include <string>

#include "materials/loads/LoadResult.h"

constexpr double kMinAltitude = -100.0; // m above sea level, as the load windows allow
constexpr double kMaxAltitude = 8848.0;

std::string CheckRoofAngle(double Alpha);
// Symbol names the altitude as the standard does ("H" or "A").
std::string CheckAltitude(double H, const char* Symbol);
std::string CheckBuildingHeight(double Z);
// Kind: "śniegiem" or "wiatrem".
std::string UnknownZoneMessage(const char* Kind, std::int32_t Zone);
std::string UnknownTerrainMessage(std::int32_t Terrain);

// The altitude that the loads use: -1 (the automatic-change marker) as 0, anything else as is.
double AltitudeUsed(double H);

// A load from a computed value: -0 becomes 0; a value that is not finite becomes an error.
TLoadResult LoadValue(long double Value);
TLoadResult LoadError(std::string Message);
