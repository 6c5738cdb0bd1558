// The user's steel grades file on any bytes: the grades read are finite and within their
// limits; the grade table of a file that reads is saved and read back as it was; every
// grade of the table gives a finite design strength.

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/record/Cp1250.h"
#include "model/text/TextFile.h"

#include "materials/steel/Steel03200.h"
#include "materials/steel/UserSteelsFile.h"

#include "FuzzSupport.h"

namespace {

std::size_t Characters(const std::string& Utf8)
{
    std::size_t pos = 0, n = 0;
    char32_t cp;
    while (NextUtf8(Utf8, pos, cp)) ++n;
    return n;
}

void CheckGrade(const TStal03200& G)
{
    FUZZ_REQUIRE(G.RangeCount >= 0 && G.RangeCount <= MaxSteelRanges);
    FUZZ_REQUIRE(Characters(G.Name) <= MaxSteelNameChars);
    for (int i = 0; i < G.RangeCount; ++i)
        for (double V : {G.Thicknesses[std::size_t(i)], G.ReMin[std::size_t(i)],
                         G.RmByRange[std::size_t(i)], G.Fd[std::size_t(i)]})
            FUZZ_REQUIRE(std::isfinite(V) && V >= 0);
    for (double t : {0.0, 0.001, 0.016, 0.1, 1e9})
        FUZZ_REQUIRE(std::isfinite(Get_fd_Stal03200(G, t)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string dir = fuzz::ScratchDir();
    const std::string file = fuzz::ScratchFile(std::string(UserSteelsFileName));
    fuzz::WriteBytes(file, Data, Size);

    std::vector<std::string> lines;
    bool missing = false;
    std::string error;
    FUZZ_REQUIRE(ReadTextFileLines(file, lines, missing, error));
    std::vector<TStal03200> grades;
    const bool parsed = ParseStal03200Lines(lines, grades, error);
    FUZZ_REQUIRE(parsed || !error.empty());
    for (const TStal03200& g : grades) {
        CheckGrade(g);
        FUZZ_REQUIRE(g.RangeCount >= 1);
    }

    Steel03200Service service;
    service.SetFolders(dir, dir);
    service.Initialize();
    FUZZ_REQUIRE(service.UserSteelsReadFailed == !parsed);
    for (std::size_t r = 1; r < service.Rows.size(); ++r) {
        TStal03200 g;
        FUZZ_REQUIRE(service.GetGradeRow(r, g));
        CheckGrade(g);
        CheckGrade(service.getStal03200(service.Rows[r][0]));
    }
    if (!parsed) return 0;

    // Saved over the file and read by a fresh service: the same table.
    const std::vector<TSteelRow> rows = service.Rows;
    if (!service.SaveUserSteels(error)) {
        FUZZ_REQUIRE(!error.empty());
        return 0;
    }
    // A Windows-1250 file whose bytes are also valid UTF-8 reads as UTF-8: the one text the
    // choice of encoding cannot tell apart.
    {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        if (DecodeTextFileBytes(bytes) != Cp1250ToUtf8(bytes)) return 0;
    }
    Steel03200Service again;
    again.SetFolders(dir, dir);
    again.Initialize();
    FUZZ_REQUIRE(!again.UserSteelsReadFailed);
    FUZZ_REQUIRE(again.Rows == rows);
    return 0;
}
