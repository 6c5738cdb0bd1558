#pragma once
// The message of a user classes file that failed to read.

#include <string>

// Shows "Błąd odczytu pliku." / "Plik klas drewna użytkownika " + Path as an error with OK.
void ReportUserClassesReadError(const std::string& Path, const std::string& Reason);
