#pragma once
// Value types of the beam statics: the point list of a beam, its solution, one evaluated
// load scheme and the envelope of a continuous beam. Plain records copied whole.
//
// Numbering: everything the statics number from 1 (points, segments, supports, spans,
// characteristic points, scheme slots) is indexed from 1 through TOneBased, whose
// operator[] refuses an index outside 1..N with std::out_of_range. The 501 grid positions
// are numbered 0..500 and are plain std::array.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

// A failure of the statics: a list that cannot be a beam, a full list, a mechanism.
// The message is Polish and fit for the calculation trace.
class TStaticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxBeamPoints = 50;
inline constexpr int kMaxSegments = 30;
inline constexpr int kMaxSupports = 31;
inline constexpr int kMaxSpans = 30;
inline constexpr int kMaxCharPoints = 50;
inline constexpr int kMaxUnknowns = 59;
inline constexpr int kGridLast = 500; // grid positions 0..500
inline constexpr int kGridSize = kGridLast + 1;

// Fixed-size array indexed 1..N. Items holds the entries 0-based for loops that have
// already checked their range.
template <class T, int N>
struct TOneBased {
    std::array<T, N> Items{};

    static constexpr int Size() { return N; }
    T& operator[](int i) { return Items[Slot(i)]; }
    const T& operator[](int i) const { return Items[Slot(i)]; }
    bool operator==(const TOneBased&) const = default;

private:
    // The check inline, the message out of the way: every access of the statics passes here.
    static std::size_t Slot(int i)
    {
        if (static_cast<unsigned>(i) - 1u >= static_cast<unsigned>(N)) [[unlikely]]
            OutOfRange(i);
        return static_cast<std::size_t>(i - 1);
    }
    [[noreturn]] __attribute__((noinline, cold)) static void OutOfRange(int i)
    {
        throw std::out_of_range("statics: index " + std::to_string(i) + " outside 1.." +
                                std::to_string(N));
    }
};

// Point kinds.
inline constexpr std::uint8_t kPointFree = 0;
inline constexpr std::uint8_t kPointSupport = 1;
inline constexpr std::uint8_t kPointFreeEnd = 2;
inline constexpr std::uint8_t kPointClampStart = 3;
inline constexpr std::uint8_t kPointClampEnd = 4;
inline constexpr std::uint8_t kPointHinge = 10;
inline constexpr std::uint8_t kPointSupportHinge = 11;

// One point of a beam. Loads positive downward, Moment positive clockwise; the
// distributed load runs linearly from this point's QRight to the next point's QLeft.
struct TBeamPoint {
    std::uint8_t Kind = 0;
    double X = 0;
    double QLeft = 0;
    double QRight = 0;
    double Force = 0;
    double Moment = 0;
    bool operator==(const TBeamPoint&) const = default;
};

// Points 1..Count in increasing X; slots beyond Count are cleared by the builders.
struct TBeamPointList {
    TOneBased<TBeamPoint, kMaxBeamPoints> Points;
    std::int32_t Count = 0;
};

// An extreme (value at position X) or, from the moment and shear evaluations, a pair at
// one position: X holds the value just right of it, Value the value just left of it.
struct TXValue {
    double X = 0;
    double Value = 0;
    bool operator==(const TXValue&) const = default;
};

// What a support exerts on the beam: Force upward, Moment (clamps only) clockwise.
struct TReaction {
    double Force = 0;
    double Moment = 0;
};

// The solved beam. Per segment: Displacements = (w1, theta1, w2, theta2), deflections
// downward and rotations clockwise, times EI; EndForces = (V1, M1, V2, M2), forces upward
// and moments counter-clockwise as the supports or neighbours act on the segment.
struct TBeamSolution {
    std::int32_t SegmentCount = 0;
    TOneBased<std::array<double, 4>, kMaxSegments> Displacements;
    TOneBased<std::array<double, 4>, kMaxSegments> EndForces;
    std::int32_t SupportCount = 0;
    TOneBased<TReaction, kMaxSupports> Reactions;
};

using TGridSeries = std::array<double, kGridSize>;

// One characteristic point: values just left and right of it.
struct TCharPoint {
    std::uint8_t Kind = 0;
    double X = 0;
    double VLeft = 0;
    double VRight = 0;
    double MLeft = 0;
    double MRight = 0;
    double MkLeft = 0;
    double MkRight = 0;
    double MkdLeft = 0;
    double MkdRight = 0;
    double U = 0;
};

struct TCharPointList {
    TOneBased<TCharPoint, kMaxCharPoints> Points;
    std::int32_t Count = 0;
};

using TSpanValues = TOneBased<double, kMaxSpans>;
using TSpanExtremes = TOneBased<TXValue, kMaxSpans>;

// Spans of a point list with their extremes; entries beyond SpanCount are not used.
struct TSpanList {
    std::uint8_t SpanCount = 0;
    bool LeftCantilever = false;
    bool RightCantilever = false;
    TSpanValues XStart;
    TSpanValues XEnd;
    TSpanValues SpanLength;
    TSpanValues DeflectionEJ;
    TSpanValues MaxAbsM;
    TSpanValues MaxAbsV;
    TSpanValues MaxAbsU;
    TOneBased<std::uint8_t, kMaxSpans> FirstPoint; // point numbers in the design list
    TOneBased<std::uint8_t, kMaxSpans> LastPoint;
    TOneBased<std::int32_t, kMaxSpans> GridStart;
    TOneBased<std::int32_t, kMaxSpans> GridEnd;
    TOneBased<std::string, kMaxSpans> Label; // UTF-8
    TSpanExtremes MdMax, MdMin;
    TSpanExtremes MkMax, MkMin;
    TSpanExtremes MkdMax, MkdMin;
    TSpanExtremes VMax, VMin;
    TSpanExtremes UMax, UMin;       // characteristic list, upward positive
    TSpanExtremes U3Max, U3Min;     // third list, grid positions only
    TSpanExtremes UFinMax, UFinMin; // final deflection, downward positive (engine)
};

// One evaluated load scheme.
struct TSchemeResult {
    TBeamPointList DesignLoads;
    TBeamPointList CharLoads;
    TBeamPointList CharLoads2;
    TBeamSolution DesignSolution;
    TBeamSolution CharSolution;
    TBeamSolution CharSolution2;
    TCharPointList DesignPoints;
    TCharPointList CharPoints;
    TCharPointList CharPoints2;
    TXValue MdMax, MdMin, MkMax, MkMin, MkdMax, MkdMin;
    TXValue UMax, UMin;
    TXValue UFinMax, UFinMin;
    double VMaxValue = 0;
    double VMinValue = 0;
    TGridSeries MdSeries{}, MkSeries{}, MkdSeries{}; // moment just left of each position
    TGridSeries VSeries{};                           // design shear just left
    TGridSeries USeries{}, U3Series{};               // deflection, upward positive
    TGridSeries UFinSeries{};                        // final deflection, downward positive
    TSpanList Spans;
    double EJ = 0;
    std::string DeflectionUnit; // UTF-8, e.g. "[mm]"
};

// Envelope of a continuous beam: extremes over every admissible combination of schemes.
struct TEnvelope {
    TXValue MdMax, MdMin;
    TXValue MkMax, MkMin;
    TXValue MkdMax, MkdMin;
    TXValue UFinMax, UFinMin;
    TXValue VMax, VMin;
    TSpanExtremes SpanUFinMax, SpanUFinMin, SpanVMax, SpanVMin, SpanMdMax, SpanMdMin;
    TSpanExtremes SpanMkMax, SpanMkMin, SpanMkdMax, SpanMkdMin;
    TGridSeries MdMaxSeries{}, MdMinSeries{}, MkMaxSeries{}, MkMinSeries{};
    TGridSeries MkdMaxSeries{}, MkdMinSeries{}, VMaxSeries{}, VMinSeries{};
    TGridSeries UFinMaxSeries{}, UFinMinSeries{};
    TCharPointList MaxPoints; // maxima at the supports; U always 0
    TCharPointList MinPoints;
    TBeamSolution MaxReactions; // only SupportCount and Reactions are used
    TBeamSolution MinReactions;
};
