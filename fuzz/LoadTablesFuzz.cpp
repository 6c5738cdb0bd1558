// The user's covering and insulation tables on any bytes: a table that reads has values
// that are numbers in 0..100 (only a last entry may have none); a table whose names the
// writer takes is written and read back as it was; a refused write leaves the file.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/text/NumberFormat.h"

#include "materials/loaddefs/LoadTables.h"

#include "FuzzSupport.h"

namespace {

std::string Bytes(const std::string& Path)
{
    std::ifstream f(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string file = fuzz::ScratchFile(std::string(UserCoveringsFileName));
    fuzz::WriteBytes(file, Data, Size);

    std::vector<TLoadTableRow> rows{{"przed", "1,000"}};
    const std::vector<TLoadTableRow> before = rows;
    bool missing = false;
    std::string error;
    if (!ReadLoadTableFile(file, rows, missing, error)) {
        FUZZ_REQUIRE(!error.empty() && rows == before);
        return 0;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double v = 0;
        if (rows[i].Value.empty() && i + 1 == rows.size()) continue;
        FUZZ_REQUIRE(TryStrToFloat(rows[i].Value, v) && v >= 0 && v <= kMaxTableLoad);
    }
    // The values a window would write: "0.000" of what was read.
    std::vector<TLoadTableRow> shown;
    for (const TLoadTableRow& r : rows)
        shown.push_back({r.Name, LoadTableValueText(StrToFloatDef0(r.Value))});
    const std::string old = Bytes(file);
    if (!WriteLoadTableFile(file, shown, error)) {
        FUZZ_REQUIRE(Bytes(file) == old);
        return 0;
    }
    std::vector<TLoadTableRow> back;
    FUZZ_REQUIRE(ReadLoadTableFile(file, back, missing, error));
    FUZZ_REQUIRE(back == shown);
    return 0;
}
