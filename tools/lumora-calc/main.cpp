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

#include <cstdio>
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

std::string Lines(const std::vector<std::string>& L, int Indent)
{
    if (L.empty()) return "[]";
    const std::string pad(static_cast<std::size_t>(Indent + 2), ' ');
    std::string out = "[\n";
    for (std::size_t i = 0; i < L.size(); ++i)
        out += pad + JsonString(L[i]) + (i + 1 < L.size() ? ",\n" : "\n");
    return out + std::string(static_cast<std::size_t>(Indent), ' ') + "]";
}

// One element's object; Threw is set when its calculation threw.
std::string ElementJson(const TElementRec& E, std::size_t Index, bool Report,
                        const TTimber03150Service& Timber, const TSteel03200Service& Steel,
                        bool& Threw)
{
    const int kind = E.Params.Kind;
    std::string out = "    {\n";
    out += "      \"index\": " + std::to_string(Index) + ",\n";
    out += "      \"name\": " + JsonString(E.Name.Get()) + ",\n";
    out += "      \"kind\": " + std::to_string(kind) + ",\n";
    out += "      \"kindText\": " + JsonString(KindName(kind)) + ",\n";

    CalcTrace trace;
    TWynikiObliczen result;
    const auto envelope = std::make_unique<TEnvelope>();
    const auto statics = std::make_unique<TStaticsEngine>();
    std::uint8_t status = 0;
    bool calculated = false;
    std::string error;
    try {
        calculated =
            CalcElement(trace, E, result, *envelope, TCalcServices{*statics, Timber, Steel});
        status = result.Status;
    } catch (const std::exception& x) {
        calculated = true;
        error = x.what();
    } catch (...) {
        calculated = true;
        error = "unknown exception";
    }
    out += std::string("      \"calculated\": ") + (calculated ? "true" : "false");
    if (calculated) {
        if (!error.empty()) {
            Threw = true;
            out += ",\n      \"exception\": " + JsonString(error);
        } else {
            out += ",\n      \"status\": " + std::to_string(status);
            out += ",\n      \"statusText\": " +
                   JsonString(status == StatusOk ? "" : OpisBleduObliczenTrace(status));
        }
        out += ",\n      \"trace\": " + Lines(trace.Lines(), 6);
        out += ",\n      \"results\": " + ResultJson(result, 6);
    }
    if (Report && error.empty())
        out += ",\n      \"report\": " + ReportJson(E, result, trace, calculated, Timber, 6);
    return out + "\n    }";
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
    TTimber03150Service timber;
    TSteel03200Service steel;
    if (!userData.empty()) {
        timber.SetFolders(userData, userData);
        timber.LoadUserClasses();
        steel.SetFolders(userData, userData);
    }
    steel.Initialize();

    TTarnList elements;
    std::vector<std::string> comments;
    if (!LoadProjectFile(comments, file, elements)) return 1;

    bool threw = false;
    std::string out = "{\n";
    out += "  \"file\": " + JsonString(file) + ",\n";
    out += "  \"version\": " + std::to_string(GetFileVersionTag(file)) + ",\n";
    out +=
        "  \"activeIndex\": " + std::to_string(static_cast<int>(elements[0].ActiveIndex)) + ",\n";
    out += "  \"comments\": " + Lines(comments, 2) + ",\n";
    out += "  \"elements\": [\n";
    for (std::size_t i = 0; i < elements.size(); ++i)
        out += ElementJson(elements[i], i, report, timber, steel, threw) +
               (i + 1 < elements.size() ? ",\n" : "\n");
    out += "  ]\n}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return threw ? 3 : 0;
}
