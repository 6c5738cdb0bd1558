#pragma once
// Conversion of the records of older project files to the current element record.
// Raw points at one whole record of the version (its size in ProjectFile.h).

#include <cstdint>

#include "model/record/ElementRec.h"

// Layout of the older records (offsets in the file record).
namespace OldLayout {
inline constexpr std::size_t kOldParamsSize = 1494;      // versions 10 and 11
inline constexpr std::size_t kPrintHeaderSize = 1055;    // versions 11 to 21
inline constexpr std::size_t kPrintHeaderV10Size = 1047; // version 10
inline constexpr std::size_t kBucklingV20Size = 93;

inline constexpr std::size_t kV10Params = 4, kV10Print = 1498;
inline constexpr std::size_t kV11Params = 4, kV11Extra = 1498, kV11Print = 18540,
                             kV11Connection = 19595;
inline constexpr std::size_t kV13Params = 4, kV13Extra = 1501, kV13Print = 18543,
                             kV13Connection = 19598;
inline constexpr std::size_t kV2xCount = 4, kV2xActive = 8, kV2xName = 12, kV2xParams = 268,
                             kV2xExtra = 1765, kV2xPrint = 18807, kV2xConnection = 19862,
                             kV2xBuckling = 20458;

// Inside the 1,055-byte print header.
inline constexpr std::size_t kHeaderComment = 1028, kHeaderWidth = 1029, kHeaderHeight = 1033,
                             kHeaderOptions = 1037;
} // namespace OldLayout

// Versions 20 and 21 (one record of the file's list).
void ConvertRecordV2x(const std::uint8_t* Raw, int Version, TElementRec& Out);
// Versions 10, 11 and 13 (the file's one element).
void ConvertRecordV1x(const std::uint8_t* Raw, int Version, TElementRec& Out);
// The 1,055-byte print header of versions 11 to 21 into the current print parameters.
void ConvertPrintHeader(const std::uint8_t* Header, TParametryWydruku& Out);
