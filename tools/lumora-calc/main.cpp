// lumora-calc: a developer tool of the tests. Reads a project file with the program's
// reader, calculates every element as the main window does and prints, per element, its
// kind, status, status text, trace lines and every field of the result, as JSON.
//
//   lumora-calc [--user-data DIR] [--report] PROJECT.tmbd
//
// --report adds each element's report: data and results lines and the results RTF.
// --user-data DIR reads the user's timber classes and steel grades from DIR (none are read
// otherwise, so a run depends on nothing but its arguments). Exit codes: 0 done; 1 the file did not
// read (the message is on stderr); 2 bad arguments; 3 a calculation threw (its element
// has "exception" set), which is a fault of the calculation.

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "model/record/ElementTexts.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"

#include "project/CalcElement.h"
#include "project/ProjectFile.h"

#include "Json.h"
#include "ReportJson.h"

namespace {

int Usage()
{
    std::cerr << "usage: lumora-calc [--user-data DIR] [--report] PROJECT.tmbd\n";
    return 2;
}

void WriteLines(std::ostream& Out, const std::vector<std::string>& L, int Indent)
{
    if (L.empty()) {
        Out << "[]";
        return;
    }
    const std::string pad(static_cast<std::size_t>(Indent + 2), ' ');
    Out << "[\n";
    for (std::size_t i = 0; i < L.size(); ++i) {
        Out << pad;
        WriteJsonString(Out, L[i]);
        Out << (i + 1 < L.size() ? ",\n" : "\n");
    }
    Out << std::string(static_cast<std::size_t>(Indent), ' ') << ']';
}

// What every element's calculation runs on: the run's services and one statics engine, as
// the program has one statics window; the result and the envelope are the element's own.
struct Run {
    const Timber03150Service& Timber;
    const Steel03200Service& Steel;
    StaticsEngine& Statics;
    TEnvelope& Envelope;
    bool Report = false;
    bool Threw = false; // set when a calculation threw
};

// One element's object.
void WriteElementJson(std::ostream& Out, const TElementRec& E, std::size_t Index, Run& R)
{
    const int kind = E.Params.Kind;
    Out << "    {\n";
    Out << "      \"index\": " << Index << ",\n";
    Out << "      \"name\": ";
    WriteJsonString(Out, E.Name.Get());
    Out << ",\n      \"kind\": " << kind << ",\n";
    Out << "      \"kindText\": ";
    WriteJsonString(Out, KindName(kind));
    Out << ",\n";

    CalcTrace trace;
    const auto result = std::make_unique<TWynikiObliczen>();
    R.Envelope = TEnvelope{};
    std::uint8_t status = 0;
    bool calculated = false;
    std::string error;
    try {
        calculated =
            CalcElement(trace, E, *result, R.Envelope, TCalcServices{R.Statics, R.Timber, R.Steel});
        status = result->Status;
    } catch (const std::exception& x) {
        calculated = true;
        error = x.what();
    } catch (...) {
        calculated = true;
        error = "unknown exception";
    }
    Out << "      \"calculated\": " << (calculated ? "true" : "false");
    if (calculated) {
        if (!error.empty()) {
            R.Threw = true;
            Out << ",\n      \"exception\": ";
            WriteJsonString(Out, error);
        } else {
            Out << ",\n      \"status\": " << static_cast<int>(status);
            Out << ",\n      \"statusText\": ";
            WriteJsonString(Out, status == StatusOk ? "" : OpisBleduObliczenTrace(status));
        }
        Out << ",\n      \"trace\": ";
        WriteLines(Out, trace.Lines(), 6);
        Out << ",\n      \"results\": ";
        WriteResultJson(Out, *result, 6);
    }
    if (R.Report && error.empty()) {
        Out << ",\n      \"report\": ";
        WriteReportJson(Out, E, *result, trace, calculated, R.Timber, 6);
    }
    Out << "\n    }";
}

} // namespace

int main(int argc, char** argv)
{
    std::string userData, file;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--user-data" && i + 1 < argc)
            userData = argv[++i];
        else if (a == "--report")
            report = true;
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else if (file.empty())
            file = a;
        else
            return Usage();
    }
    if (file.empty()) return Usage();

    // The run's services, made once and passed to every calculation.
    Timber03150Service timber;
    Steel03200Service steel;
    if (!userData.empty()) {
        timber.SetFolders(userData, userData);
        timber.LoadUserClasses();
        steel.SetFolders(userData, userData);
    }
    steel.Initialize();

    TTarnList elements;
    std::vector<std::string> comments;
    if (!LoadProjectFile(comments, file, elements)) return 1;

    const auto statics = std::make_unique<StaticsEngine>();
    const auto envelope = std::make_unique<TEnvelope>();
    Run run{timber, steel, *statics, *envelope, report};
    std::ios::sync_with_stdio(false);
    std::ostream& out = std::cout;
    out << "{\n  \"file\": ";
    WriteJsonString(out, file);
    out << ",\n  \"version\": " << GetFileVersionTag(file) << ",\n";
    out << "  \"activeIndex\": " << static_cast<int>(elements[0].ActiveIndex) << ",\n";
    out << "  \"comments\": ";
    WriteLines(out, comments, 2);
    out << ",\n  \"elements\": [\n";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        WriteElementJson(out, elements[i], i, run);
        out << (i + 1 < elements.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    out.flush();
    return run.Threw ? 3 : 0;
}
