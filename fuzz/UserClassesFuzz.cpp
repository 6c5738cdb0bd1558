// The user's timber classes file on any bytes: a failed read leaves the caller's classes
// as they were; the classes of a read that succeeds are finite numbers, the writer saves
// them and the reader takes them back unchanged; the service computes finite design
// values for every class it deems usable.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/record/Cp1250.h"
#include "model/text/TextFile.h"

#include "materials/timber/Timber03150.h"
#include "materials/timber/UserClassesFile.h"

#include "FuzzSupport.h"

namespace {

bool Finite(const TKlasaDrewna& K)
{
    for (double V : {K.fmk, K.ft0k, K.ft90k, K.fc0k, K.fc90k, K.fvk, K.E0mean, K.E005, K.E90mean,
                     K.Gmean, K.qk, K.qmean})
        if (!std::isfinite(V)) return false;
    return true;
}

std::size_t Characters(const std::string& Utf8)
{
    std::size_t pos = 0, n = 0;
    char32_t cp;
    while (NextUtf8(Utf8, pos, cp)) ++n;
    return n;
}

bool SameClasses(const std::vector<TKlasaDrewna>& A, const std::vector<TKlasaDrewna>& B)
{
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        const TKlasaDrewna &a = A[i], &b = B[i];
        if (a.Klasa != b.Klasa || a.typ != b.typ) return false;
        const double va[12] = {a.fmk,    a.ft0k, a.ft90k,   a.fc0k,  a.fc90k, a.fvk,
                               a.E0mean, a.E005, a.E90mean, a.Gmean, a.qk,    a.qmean};
        const double vb[12] = {b.fmk,    b.ft0k, b.ft90k,   b.fc0k,  b.fc90k, b.fvk,
                               b.E0mean, b.E005, b.E90mean, b.Gmean, b.qk,    b.qmean};
        for (int k = 0; k < 12; ++k)
            if (!(std::fabs(va[k] - vb[k]) <= 0.1 + 1e-12 * std::fabs(va[k]))) {
                std::fprintf(stderr, "class %zu \"%s\" value %d: %.17g back %.17g\n", i,
                             a.Klasa.c_str(), k, va[k], vb[k]);
                return false;
            }
    }
    return true;
}

bool Ambiguous(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeTextFileBytes(bytes) != Cp1250ToUtf8(bytes);
}

void CheckService(const std::string& Dir)
{
    Timber03150Service service;
    service.SetFolders(Dir, Dir);
    if (!service.LoadUserClasses()) return;
    for (int i = 1; i <= service.UserClassCount; ++i) {
        const std::string& name = service.UserClasses[std::size_t(i)].Klasa;
        std::string reason;
        if (!service.IsUsable(name, reason)) continue;
        for (int dur = 0; dur <= 4; ++dur)
            for (int serv = 0; serv <= 2; ++serv)
                for (double h : {0.01, 0.2, 1.0}) {
                    FUZZ_REQUIRE(std::isfinite(service.Get_fmd(true, name, h, dur, serv)));
                    FUZZ_REQUIRE(std::isfinite(service.Get_ft0d(true, name, h, dur, serv)));
                    FUZZ_REQUIRE(std::isfinite(service.Get_ft90d(name, dur, serv)));
                    FUZZ_REQUIRE(std::isfinite(service.Get_fvd(name, dur, serv)));
                    FUZZ_REQUIRE(std::isfinite(service.Get_fc0d(name, dur, serv)));
                    FUZZ_REQUIRE(std::isfinite(service.Get_fc90d(name, dur, serv)));
                }
        for (int kind = 0; kind <= 5; ++kind)
            FUZZ_REQUIRE(std::isfinite(service.Get_Ku(name, kind, 4.0)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string dir = fuzz::ScratchDir();
    const std::string file = fuzz::ScratchFile(std::string(UserClassesFileName));
    fuzz::WriteBytes(file, Data, Size);

    TKlasaDrewna marker;
    marker.Klasa = "przed";
    const std::vector<TKlasaDrewna> before = {marker};
    std::vector<TKlasaDrewna> classes = before;
    bool missing = false;
    std::string error;
    if (!ReadKlasyDrewnaFile(file, classes, missing, error)) {
        FUZZ_REQUIRE(!missing && !error.empty());
        FUZZ_REQUIRE(classes == before);
    } else {
        for (const TKlasaDrewna& k : classes) {
            FUZZ_REQUIRE(Finite(k));
            FUZZ_REQUIRE(Characters(k.Klasa) <= 255);
        }
        // Saved and read again: the same classes, value for value.
        const std::string copy = fuzz::ScratchFile("copy.def");
        // A Windows-1250 file whose bytes are also valid UTF-8 reads as UTF-8 ("Ĺ‚" comes
        // back as "ł"): the one text the choice of encoding cannot tell apart.
        const bool written = WriteKlasyDrewnaFile(copy, classes, error);
        FUZZ_REQUIRE(written || !error.empty());
        if (written && !Ambiguous(copy)) {
            // Values are written with up to ten decimals of the file's unit (MPa, GPa, kg/m³)
            // and 15 significant digits: the first save may round a value read with more,
            // by less than 0.1 Pa; a second save changes nothing.
            std::vector<TKlasaDrewna> back, again;
            FUZZ_REQUIRE(ReadKlasyDrewnaFile(copy, back, missing, error));
            FUZZ_REQUIRE(SameClasses(back, classes));
            FUZZ_REQUIRE(WriteKlasyDrewnaFile(copy, back, error));
            FUZZ_REQUIRE(ReadKlasyDrewnaFile(copy, again, missing, error));
            FUZZ_REQUIRE(again == back);
        }
    }

    // One line alone, as the editor's lines are read.
    TKlasaDrewna line;
    ParseKlasaDrewnaLine(std::string(reinterpret_cast<const char*>(Data), Size), line);

    CheckService(dir);
    return 0;
}
