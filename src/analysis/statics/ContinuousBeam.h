#pragma once
// The continuous-beam engine: n equal spans on simple supports under a uniform permanent
// load and a uniform variable load placed span by span. It evaluates the load schemes,
// adds the final deflection with creep and forms the envelope.
//
// Units as the callers give them: span length in m, loads in kN/m, EJ = E·I in GPa·cm^4
// (0: deflections per unit stiffness, "[mm/GPa]"), results in kNm, kN and mm.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/record/CalcTrace.h"

#include "analysis/statics/LoadScheme.h"
#include "analysis/statics/StaticsTypes.h"

// The n + 1 supports (kind 1) at x = 0, L, ..., nL; other slots cleared, Count = N + 1.
// Throws TStaticsError for N outside 0..49.
void UstawPrzesla(int N, TBeamPointList& List, double L);

// Series, per-span extremes, characteristic points (counts 1) and reactions cleared; the
// whole-beam extremes are left as they are.
void ClearEnvelope(TEnvelope& Envelope);

// Envelope value at X as a pair (X = value just right, Value = value just left): at a
// support the support's own right and left values, elsewhere the grid series interpolated.
// An envelope without a length (never calculated) gives (0, 0).
void GetMmax(const TEnvelope& Envelope, TXValue& Pair, double X);
void GetMmin(const TEnvelope& Envelope, TXValue& Pair, double X);
void GetMkmax(const TEnvelope& Envelope, TXValue& Pair, double X);
void GetMkmin(const TEnvelope& Envelope, TXValue& Pair, double X);
void GetMkdmax(const TEnvelope& Envelope, TXValue& Pair, double X);
void GetMkdmin(const TEnvelope& Envelope, TXValue& Pair, double X);
void GetVmax(const TEnvelope& Envelope, TXValue& Pair, double X);
void GetVmin(const TEnvelope& Envelope, TXValue& Pair, double X);
double Getfmax(const TEnvelope& Envelope, double X);
double Getfmin(const TEnvelope& Envelope, double X);

// Final deflection of one scheme at X with its sign reversed (the statics window's
// read-out).
double GetfSchemat(const TSchemeResult& Scheme, double X);

class StaticsEngine {
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kMaxEngineSpans = kSlotCount - 2;

    StaticsEngine();
    StaticsEngine(const StaticsEngine& Other);
    StaticsEngine& operator=(const StaticsEngine& Other);
    StaticsEngine(StaticsEngine&&) noexcept = default;
    StaticsEngine& operator=(StaticsEngine&&) noexcept = default;
    ~StaticsEngine();

    // The whole calculation for N spans of length L (N = 1..8): G, Q characteristic
    // permanent and variable line loads, GammaG, GammaQ their partial factors, KdefG,
    // KdefQ their creep factors. FirstScheme receives scheme 1 (permanent load with
    // GammaG), Envelope the envelope; slots 1..N + 2 hold the schemes afterwards, slot 1
    // the permanent load with factor 0.9.
    // Returns false when the input is not a beam or a scheme cannot be evaluated: then
    // the trace ends with "Błąd w obliczeniach" and the reason, FirstScheme, the
    // envelope (whole-beam extremes included) and slots 1..N + 2 are cleared, and
    // FailureText() names the stage.
    bool ObliczStatyke(int N, TSchemeResult& FirstScheme, double L, double G, double GammaG,
                       double Q, double GammaQ, double EJ, double KdefG, double KdefQ,
                       TEnvelope& Envelope);

    // Scheme slot S (1..10).
    const TSchemeResult& Slot(int S) const;

    // The engine's own trace of the last calculation (the statics window lists it). Its
    // numbers are formatted when it is first asked for, not on every calculation.
    const CalcTrace& Lines() const;

    // Empty after a calculation that succeeded; otherwise the failed stage and reason,
    // e.g. "Schemat nr 2: Bład w obliczaniu reakcji. ..." for the calculation trace.
    const std::string& FailureText() const { return failure_; }

private:
    struct TSlots;

    bool Fail(int N, TSchemeResult& FirstScheme, TEnvelope& Envelope, const std::string& Why);
    // The steps of ObliczStatyke; each gives "" or why the calculation fails.
    static std::string InputProblem(int N, double L, double G, double GammaG, double Q,
                                    double GammaQ, double EJ, double KdefG, double KdefQ);
    std::string SolveSchemes(int N, TSchemeResult& FirstScheme, const TBeamPointList& Supports,
                             double L, double G, double GammaG, double Q, double GammaQ, double EJ,
                             double KdefG, double KdefQ);
    std::string EnvelopeOfSchemes(int N, TSchemeResult& FirstScheme, const TBeamPointList& Supports,
                                  TEnvelope& Envelope);
    bool RozwiazSchemat(TSchemeResult& Target, const TBeamPointList& Supports, int N, double L,
                        double P, double Gamma, int Span, double Kdef, double EJ,
                        const TSchemeResult* Twin, TSchemeFailure& Failure);

    // A trace line: Lead, the integer Int with Tail when Int >= 0, then each number with
    // "0.00" followed by its After text, then texts_[Text] when Text >= 0; with Count -1
    // the lines of the scheme in slot entry Int instead. Plain, so the lines of a
    // calculation cost no allocation.
    struct TLine {
        const char* Lead;
        int Int;
        const char* Tail;
        int Count;
        std::array<double, 3> Value;
        std::array<const char*, 3> After;
        int Text;
    };
    void Add(const char* Lead, int Int = -1, const char* Tail = "");
    void AddText(std::string Text);
    void AddNums(const char* Lead, int Count, std::array<double, 3> Value,
                 std::array<const char*, 3> After);
    // The lines of the scheme in slot entry Index (Count -1 marks them), made when the
    // trace is read; ExpandSchemes makes them at once (before the slots are cleared).
    void AddScheme(int Index);
    void ExpandSchemes();

    std::unique_ptr<TSlots> slots_;
    std::vector<TLine> pending_;
    std::vector<std::string> texts_;
    mutable CalcTrace lines_;
    mutable bool linesReady_ = true;
    std::string failure_;
};
