#pragma once
// The random sweep of the calculations: element records built from the defaults, their
// numeric inputs drawn from plausible and from wild values (zero, negative, huge, tiny,
// NaN, infinity; codes inside and outside their ranges), each calculated and its outcome
// checked. A record is a pure function of (kind, seed, index), so a failure reported by
// its index is reproduced alone.

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/record/ElementRec.h"

namespace sweep {

// The record of one sweep draw, and what was drawn (for the failure message).
struct Draw {
    TElementRec Element;
    std::vector<std::string> Changes; // "Params.Width = -1e+300", ...
};

// Records per kind: LUMORA_SWEEP_COUNT when set, else Default.
int CountFromEnvironment(int Default);
// The sweep's base seed: LUMORA_SWEEP_SEED when set, else 1.
std::uint64_t SeedFromEnvironment();

// Installs the user classes the draws may name ("U-sosna", "U-klejone", "U-mikro",
// "U-makro", "U-zero", "U-liściaste"): two ordinary ones, one of strengths and moduli
// near the smallest double, one near the largest, one with a zero value, one hardwood.
void InstallSweepUserClasses();

// Draw Index of kind Kind. Element is set from the defaults first.
Draw MakeDraw(int Kind, std::uint64_t Seed, int Index);

// What is wrong with one calculation's outcome ("" when nothing): an exception, a status
// outside Allowed, a NaN or infinity in any double of the result, or a status 3 without
// the error line. The first trace line that prints NaN or infinity goes to
// TracedNonFinite: the results are what the checks read, but such a line is noted.
std::string CheckCalculation(const TElementRec& Element, const std::set<int>& Allowed, int& Status,
                             std::string* TracedNonFinite = nullptr);

// The fewest of draw Index's changes that still fail CheckCalculation, as texts: each
// change is dropped in turn while the failure stays. With TracedToo a calculation that
// succeeds with a trace line printing NaN or infinity counts as failing too.
std::vector<std::string> MinimalChanges(int Kind, std::uint64_t Seed, int Index,
                                        const std::set<int>& Allowed, bool TracedToo = false);

// One field of Base set to NaN, to infinity and to minus infinity in turn, where the
// calculation of Base reads the field: a field is read when one of a few finite changes
// of it changes the outcome (status, any double of the result, or the trace). Each
// non-finite value of a read field must end in status 3 with the error line and finite
// results. Fields named in Skip are left out. Answers one text a finding:
// "Params.Width = nan: status 0", ...; Read counts the fields found read.
std::vector<std::string> NonFiniteFindings(const TElementRec& Base,
                                           const std::set<std::string>& Skip, int& Read);

// A length, spacing or size that a calculation needs positive (or, ZeroAllowed, not
// negative: a zero that means "none" or "at the end"), for the kinds named and, when
// Applies is given, only for the records it accepts (the check or shape that reads it).
struct PositiveField {
    PositiveField(std::set<int> K, std::string N, bool Z = false,
                  std::function<bool(const TElementRec&)> A = {})
        : Kinds(std::move(K)), Name(std::move(N)), ZeroAllowed(Z), Applies(std::move(A))
    {
    }
    std::set<int> Kinds;
    std::string Name;
    bool ZeroAllowed;
    std::function<bool(const TElementRec&)> Applies;
};

// Each field of Fields that applies to Base set alone to 0 (unless allowed) and to
// negative values: each must end in status 3 with the error line and finite results.
// Answers one text a finding: "Params.Spacing = 0: status 0; ", ...; Checked counts the
// fields that applied.
std::vector<std::string> NotPositiveFindings(const TElementRec& Base,
                                             const std::vector<PositiveField>& Fields,
                                             int& Checked);

} // namespace sweep
