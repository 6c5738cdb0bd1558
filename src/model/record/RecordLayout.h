#pragma once
// Compile-time pins of the element record's layout. The record's bytes are the project
// file format, so every field offset is checked here, and the structs are read and
// written as they lie in memory, which needs a little-endian machine.

#include <bit>
#include <cstddef>

static_assert(std::endian::native == std::endian::little,
              "the element record is stored as it lies in memory: little-endian only");
static_assert(sizeof(float) == 4 && sizeof(double) == 8);

// Offset of a field inside a record.
#define LUMORA_AT(Type, Field, Offset)                                                             \
    static_assert(offsetof(Type, Field) == (Offset), #Type "::" #Field " offset")

// Offset of a field of a block, inside the block and inside the element record.
#define LUMORA_BLOCK_AT(Type, BlockOffset, Field, ElementOffset, Offset)                           \
    static_assert(offsetof(Type, Field) == (Offset) &&                                             \
                      (BlockOffset) + (Offset) == (ElementOffset),                                 \
                  #Type "::" #Field " offset")
