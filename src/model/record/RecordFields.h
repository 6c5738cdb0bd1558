#pragma once
// The input fields of the element record by name: where each lies in TElementRec, its
// type, and the span an engineer's input keeps to. One table for everything that reaches
// a field by its name: the input binder of the main window, the tools and the tests.
//
//   const TRecordField* f = FindRecordField("Params.Width");
//   SetRecordNumber(element, *f, 12.0);
//   double b = GetRecordNumber(element, *f);
//
// The record is packed, so a field is read and written by its offset and type, never
// through a reference.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/record/ElementRec.h"

enum class TFieldType : std::uint8_t {
    U8,   // std::uint8_t: codes and flags
    I16,  // Unaligned<std::int16_t>
    I32,  // Unaligned<std::int32_t>
    F32,  // Unaligned<float>
    F64,  // Unaligned<double>
    Text, // ShortString<N>: a length byte and N bytes of Windows-1250 text
};

struct TRecordField {
    std::string_view Name; // "Params.Width": the block and the field as declared
    std::size_t Offset;    // in TElementRec
    std::size_t Size;      // bytes
    TFieldType Type;
    // Numbers: the plausible span in the field's unit; codes: the valid codes; flags: 0
    // and 1. Text: 0 and the capacity in characters.
    double Lo, Hi;
};

inline bool IsNumberField(TFieldType T) { return T != TFieldType::Text; }
inline bool IsIntegerField(TFieldType T)
{
    return T == TFieldType::U8 || T == TFieldType::I16 || T == TFieldType::I32;
}

// Every input field: the numeric inputs in the record's order, block by block, then the
// kind and the texts.
std::span<const TRecordField> RecordFields();

// The field of that name, or nullptr.
const TRecordField* FindRecordField(std::string_view Name);

// A number field's value.
double GetRecordNumber(const TElementRec& E, const TRecordField& F);
// Stores V in a number field: integers rounded to the nearest and held to the type's
// range (NaN stores 0); a double beyond float's range stores float's infinity.
void SetRecordNumber(TElementRec& E, const TRecordField& F, double V);

// A text field as UTF-8.
std::string GetRecordText(const TElementRec& E, const TRecordField& F);
// Stores UTF-8 text in a text field, cut at its capacity; characters Windows-1250 cannot
// hold become "?".
void SetRecordText(TElementRec& E, const TRecordField& F, std::string_view Utf8);
