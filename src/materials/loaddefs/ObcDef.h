#pragma once
// Load definitions (TObcDef): how one roof load was defined, as a text of fields joined
// by "@@" (the first field names the kind), kept in a TDllString beside the load. The
// builders write the text the load-definition library reads; the readers take back
// what the program needs of it.
//
// Readers: an empty definition changes no output and is no error. A field that should
// hold a whole number and does not (a decimal, a missing field, a value beyond its type)
// makes the reader return false with every output unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/record/DllString.h"

using TObcDef = TDllString;

// Builders. H, A: altitude (m); Alpha: roof angle (degrees); Z: building height (m).
void MakeSniegDef(int Zone, bool Unheated, TObcDef& Def, double H, double Alpha);
void MakeSniegAz1Def(int Zone, bool Lower, TObcDef& Def, double A, double Alpha);
void MakeWiatrDef(int RoofType, int Zone, int Terrain, double H, double Z, double Alpha,
                  TObcDef& Def);
void MakeWiatrAz1Def(int RoofType, int Zone, int Terrain, double H, double Z, double Alpha,
                     TObcDef& Def);
// Value in kN/m2, GammaF the partial factor.
void MakeOciepleniaDef(const std::string& Name, TObcDef& Def, double Value, double GammaF);
// User = false: the covering of the built-in table (Value and GammaF are not written).
void MakePokrycieDef(const std::string& Name, bool User, TObcDef& Def, double Value, double GammaF);
// Writes the altitude into the field after "@@H@@" (appends the marker when missing).
void SetObcH(TObcDef& Def, double H);

// The same texts, UTF-8.
std::string SniegDefText(int Zone, bool Unheated, double H, double Alpha);
std::string SniegAz1DefText(int Zone, bool Lower, double A, double Alpha);
std::string WiatrDefText(int RoofType, int Zone, int Terrain, double H, double Z, double Alpha,
                         bool Az1);
std::string OciepleniaDefText(const std::string& Name, double Value, double GammaF);
std::string PokrycieDefText(const std::string& Name, bool User, double Value, double GammaF);
std::string SetObcHText(const std::string& Def, double H);

// Readers (UTF-8 text, or the TDllString as stored).
bool ParseSniegDef(const std::string& Def, std::uint8_t& Zone, double& H, bool& Unheated);
bool ParseSniegAz1Def(const std::string& Def, std::uint8_t& Zone, double& A, bool& Lower);
bool ParseSniegEN(const std::string& Def, double& H);
bool ParseWiatrDef(const std::string& Def, std::uint8_t& RoofType, std::uint8_t& Zone,
                   std::uint8_t& Terrain, double& H, double& Z);
// Name cut to MaxLength characters; "" when Def is no insulation definition.
bool ParseOciepleniaName(const std::string& Def, std::string& Name, std::size_t MaxLength);
bool ParsePokrycieDef(const std::string& Def, std::string& Name, std::size_t MaxLength, bool& User);

bool ParseSniegDef(const TObcDef& Def, std::uint8_t& Zone, double& H, bool& Unheated);
bool ParseSniegAz1Def(const TObcDef& Def, std::uint8_t& Zone, double& A, bool& Lower);
bool ParseSniegEN(const TObcDef& Def, double& H);
bool ParseWiatrDef(const TObcDef& Def, std::uint8_t& RoofType, std::uint8_t& Zone,
                   std::uint8_t& Terrain, double& H, double& Z);
bool ParseOciepleniaName(const TObcDef& Def, std::string& Name, std::size_t MaxLength);
bool ParsePokrycieDef(const TObcDef& Def, std::string& Name, std::size_t MaxLength, bool& User);

// Kind tests.
bool IsSniegDef(const std::string& Def);
bool IsSniegAz1Def(const std::string& Def);
bool IsWiatrAz1Def(const std::string& Def);
bool IsStaleTabela8Def(const std::string& Def);
bool IsStaleBkDef(const std::string& Def);

bool IsSniegDef(const TObcDef& Def);
bool IsSniegAz1Def(const TObcDef& Def);
bool IsWiatrAz1Def(const TObcDef& Def);
bool IsStaleTabela8Def(const TObcDef& Def);
bool IsStaleBkDef(const TObcDef& Def);

// Field N (from 1) of a definition, "" past its end.
std::string ObcDefField(const std::string& Def, int N);

// Roof coverings of the standard's table: position 2..27, 0 for another name;
// PozToPokrycie gives "" outside 2..27.
int PokrycieToPoz(const std::string& Name);
std::string PozToPokrycie(int Position);
