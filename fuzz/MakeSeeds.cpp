// Writes the seed corpus of every fuzz target with the program's own writers:
//   lumora-fuzz-seeds OUTDIR
// makes OUTDIR/project_file, OUTDIR/user_classes, OUTDIR/user_steels, OUTDIR/load_defs,
// OUTDIR/load_tables,
// OUTDIR/report_rtf.
// Older project versions, which the program no longer writes, are laid out byte by byte
// at the offsets of their converters.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/text/TextFile.h"

#include "materials/loaddefs/LoadTables.h"
#include "materials/loaddefs/ObcDef.h"
#include "materials/steel/Stal03200.h"
#include "materials/steel/SteelTable.h"
#include "materials/steel/UserSteelsFile.h"
#include "materials/timber/UserClassesFile.h"

#include "report/ReportRtf.h"
#include "report/Rtf.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileConvert.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& P, const std::string& Bytes)
{
    std::ofstream out(P, std::ios::binary | std::ios::trunc);
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
}

std::string ReadFile(const fs::path& P)
{
    std::ifstream in(P, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ProjectSeeds(const fs::path& Dir)
{
    MemorySettingsStore store;
    TTarnList all;
    const std::vector<std::string> comments = {"Projekt dachu", "Żółć ąęśćńół", ""};
    for (int kind = 0; kind <= 9; ++kind) {
        TElementRec e;
        SetElementDefaults(store, e);
        e.Params.Kind = kind;
        e.Name.Set("Element " + std::to_string(kind + 1));
        all.push_back(e);
        if (!SaveProjectFile(comments, (Dir / ("v22-kind" + std::to_string(kind))).string(), {e}, 1,
                             0))
            return false;
    }
    if (!SaveProjectFile(comments, (Dir / "v22-all").string(), all, int(all.size()), 4))
        return false;
    if (!SaveProjectFile({}, (Dir / "v22-one-no-lines").string(), all, 1, 0)) return false;

    // Versions 10 to 21 from the first record's parameters.
    using namespace OldLayout;
    const TParametryObliczen& params = all[5].Params;
    const char* const crlfLines = "Opis\r\nstarego projektu";
    struct Old {
        const char* Tag;
        std::size_t Size, Params, ParamsSize;
        int Count;
    };
    const Old olds[] = {
        {"01.0", kRecordSizeV10, kV10Params, kOldParamsSize, 1},
        {"01.1", kRecordSizeV11, kV11Params, kOldParamsSize, 1},
        {"01.3", kRecordSizeV13, kV13Params, sizeof(TParametryObliczen), 1},
        {"02.0", kRecordSizeV20, kV2xParams, sizeof(TParametryObliczen), 2},
        {"02.1", kRecordSizeV21, kV2xParams, sizeof(TParametryObliczen), 2},
    };
    for (const Old& o : olds) {
        std::string bytes;
        for (int k = 0; k < o.Count; ++k) {
            std::string rec(o.Size, '\0');
            std::memcpy(rec.data(), o.Tag, 4);
            if (o.Count > 1) {
                const std::int32_t count = o.Count, active = 1;
                std::memcpy(rec.data() + kV2xCount, &count, 4);
                std::memcpy(rec.data() + kV2xActive, &active, 4);
                rec[kV2xName] = 4;
                std::memcpy(rec.data() + kV2xName + 1, "Stary", 4);
            }
            std::memcpy(rec.data() + o.Params, &params, o.ParamsSize);
            bytes += rec;
        }
        bytes += crlfLines;
        WriteFile(Dir / ("v" + std::string(o.Tag)), bytes);
    }
    WriteFile(Dir / "not-a-project", "To nie jest projekt.");
    return true;
}

bool ClassSeeds(const fs::path& Dir)
{
    TKlasaDrewna a;
    GetTimberClass("C24", a);
    a.Klasa = "Sosna wł.";
    a.ft0k = 16.5e6;
    TKlasaDrewna b;
    GetTimberClass("GL28h", b);
    b.Klasa = "Klejone ąę";
    std::string error;
    const fs::path cp1250 = Dir / "cp1250";
    if (!WriteKlasyDrewnaFile(cp1250.string(), {a, b}, error)) return false;
    if (!WriteKlasyDrewnaFile((Dir / "empty").string(), {}, error)) return false;
    // The same file in UTF-8 with decimal commas, as a user's editor may leave it.
    std::string utf8 = DecodeTextFileBytes(ReadFile(cp1250));
    for (char& c : utf8) c = c == '.' ? ',' : c;
    WriteFile(Dir / "utf8-commas", utf8);
    return true;
}

bool SteelSeeds(const fs::path& Dir)
{
    std::vector<TSteelRow> rows;
    for (const TStal03200& g : BuiltInSteelGrades()) rows.push_back(GradeToRow(g));
    TStal03200 user;
    user.Name = "S235 wł.";
    user.RangeCount = 3;
    user.Thicknesses = {16, 40, 100};
    user.ReMin = {235e6, 225e6, 215e6};
    user.RmByRange = {360e6, 360e6, 360e6};
    user.Fd = {215e6, 205e6, 195e6};
    std::string text, error;
    if (!FormatStal03200File({GradeToRow(user)}, text, error)) return false;
    if (!WriteTextFileAtomic((Dir / "user").string(), text, error)) return false;
    if (!FormatStal03200File(rows, text, error)) return false;
    return WriteTextFileAtomic((Dir / "built-in").string(), text, error);
}

bool LoadTableSeeds(const fs::path& Dir)
{
    std::string error;
    std::vector<TLoadTableRow> user{{"Blachodachówka", LoadTableValueText(0.12)},
                                    {"Wełna mineralna 20 cm", LoadTableValueText(0.35)}};
    if (!WriteLoadTableFile((Dir / "user").string(), user, error)) return false;
    if (!WriteLoadTableFile((Dir / "built-in").string(), BuiltInCoverings(false), error))
        return false;
    WriteFile(Dir / "odd-utf8", "Gonty (podwójnie)\n0.4\nBez wartości\n");
    return true;
}

void LoadDefSeeds(const fs::path& Dir)
{
    const std::vector<std::pair<const char*, std::string>> defs = {
        {"snieg", SniegDefText(2, true, 230, 30)},
        {"snieg-az1", SniegAz1DefText(4, false, 640, 25)},
        {"wiatr", WiatrDefText(1, 2, 1, 400, 7.5, 12.5, false)},
        {"wiatr-az1", WiatrDefText(0, 1, 3, 300, 12, 40, true)},
        {"ocieplenia", OciepleniaDefText("Wełna mineralna", 0.35, 1.2)},
        {"pokrycie-user", PokrycieDefText("Blachodachówka", true, 0.12, 1.2)},
        {"pokrycie", PokrycieDefText(PozToPokrycie(21), false, 0, 0)},
        {"wysokosc", SetObcHText(SniegDefText(1, false, 100, 45), 350)},
        {"stale", "stale"},
    };
    for (const auto& [name, text] : defs) WriteFile(Dir / name, text);
}

// Results documents as the pane gets them: checks satisfied and exceeded, a failed
// calculation with its reason, the pane before any calculation, and lines with braces,
// backslashes, Polish letters and characters outside Windows-1250.
bool RtfSeeds(const fs::path& Dir)
{
    MemorySettingsStore store;
    TElementRec e;
    SetElementDefaults(store, e);
    e.Params.Kind = 0;
    e.Params.CheckKind = 6;
    e.Params.Nc = 40;
    e.Params.My = 2;
    e.Params.Mz = 1;
    TWynikiObliczen r;
    r.LambdaY = 90;
    r.LambdaZ = 210;
    r.SlenderY = 1;
    r.KcY = 0.45;
    r.RatioCompressionBending1 = 1.2;
    r.Km = 0.7;
    WriteFile(Dir / "bending-compression", WynikiRtf(true, e, r, "Arial", 20));
    e.Params.Kind = 9;
    WriteFile(Dir / "column", WynikiRtf(true, e, r, "Times New Roman", 24));
    r.Status = 3;
    WriteFile(Dir / "failed", WynikiRtf(true, e, r, "Arial", 20, "zerowa {wysokość} C:\\x"));
    WriteFile(Dir / "not-calculated", WynikiRtf(false, e, r, "Arial", 20));
    TReportBlock block;
    ClearReportBlock(1, 2, 3, block);
    const char* texts[] = {"%U%BŻółć%N@@{x}\\y", "%Sa%N + %Sb%N = ∑ 😀", "5%) %I2%D", "@@tylko"};
    for (int i = 0; i < 4; ++i) {
        block.Line(i + 1).SetText(texts[i]);
        block.Line(i + 1).X1 = i % 3 + 1;
        block.Line(i + 1).Color = i % 2 ? clRed : clNavy;
    }
    std::string rtf;
    WriteRtfHeaderToStream("Arial", 20, rtf);
    WriteReportLinesRtf(block, 1, 4, 1, 2, 3, true, true, rtf);
    StreamWriteLn(rtf, "\\par }");
    WriteFile(Dir / "lines", rtf);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumora-fuzz-seeds OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    for (const char* d : {"project_file", "user_classes", "user_steels", "load_defs", "load_tables",
                          "report_rtf"}) {
        fs::remove_all(out / d);
        fs::create_directories(out / d);
    }
    if (!ProjectSeeds(out / "project_file") || !ClassSeeds(out / "user_classes") ||
        !SteelSeeds(out / "user_steels") || !LoadTableSeeds(out / "load_tables")) {
        std::fprintf(stderr, "lumora-fuzz-seeds: a writer failed\n");
        return 1;
    }
    LoadDefSeeds(out / "load_defs");
    RtfSeeds(out / "report_rtf");
    return 0;
}
