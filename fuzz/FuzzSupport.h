#pragma once
// Shared by the fuzz targets: a scratch folder for the files the readers take by name, a
// message box that answers without showing anything, and the property check that makes
// a broken promise a finding.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Installs the silent message box (once) and returns the scratch folder of this process,
// created on first use and removed at exit.
const std::string& ScratchDir();

// ScratchDir() + "/" + Name.
std::string ScratchFile(const std::string& Name);

// Writes Size bytes to Path, replacing it.
void WriteBytes(const std::string& Path, const std::uint8_t* Data, std::size_t Size);

// Messages shown since the process started.
std::size_t MessagesShown();

// A promise of the reader that the input broke: prints What and aborts, so libFuzzer
// keeps the input.
[[noreturn]] void Broken(const char* What);

} // namespace fuzz

#define FUZZ_REQUIRE(Cond)                                                                         \
    do {                                                                                           \
        if (!(Cond)) ::fuzz::Broken(__FILE__ ": " #Cond);                                          \
    } while (0)
