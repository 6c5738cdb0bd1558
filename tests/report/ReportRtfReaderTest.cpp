// The results RTF read by an independent reader: LibreOffice converts it to UTF-8 text,
// whose lines must be the report lines without their markup (Greek letters for Symbol
// runs, Polish letters, tabs for the levels and the "@@" split). Skipped without soffice.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "model/record/Cp1250.h"
#include "model/text/SymbolFont.h"

#include "report/ReportRtf.h"
#include "report/WynikiLines.h"

#include "ReportFixture.h"

namespace {

namespace fs = std::filesystem;

// Drops each two-character markup code and turns the characters of a Symbol run into Greek
// letters. Only %S and %N change the state; the other listed codes vanish without effect. For
// example "%Sl%N%Dy%N = 60,00" becomes "λy = 60,00".
std::string Plain(const std::string& markup)
{
    std::string out;
    bool symbol = false;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < markup.size()) {
        // A percent sign that no listed letter follows, as in "(75,00%)", or one that ends the
        // text is ordinary text and is kept.
        if (markup[pos] == '%' && pos + 1 < markup.size() &&
            std::string_view("BUSDGIN").find(markup[pos + 1]) != std::string_view::npos) {
            if (markup[pos + 1] == 'S')
                symbol = true;
            else if (markup[pos + 1] == 'N')
                symbol = false;
            pos += 2;
            continue;
        }
        if (!NextUtf8(markup, pos, cp)) break;
        const int code = UnicodeToCp1250(cp);
        AppendUtf8(out,
                   symbol && code >= 0 ? SymbolToUnicode(static_cast<unsigned char>(code)) : cp);
    }
    return out;
}

// Plain runs on each half separately, so a Symbol run does not carry over the "@@" split. A text
// that ends in "@@" gets no tab after it.
std::string ExpectedLine(const TReportLine& l)
{
    std::string s = l.X1 == 3 ? "\t\t" : l.X1 == 2 ? "\t" : "";
    const std::size_t at = l.Text.find("@@");
    s += Plain(l.Text.substr(0, at));
    if (at != std::string::npos && at + 2 < l.Text.size())
        s.append("\t").append(Plain(l.Text.substr(at + 2)));
    return s;
}

TEST(ReportRtfExternal, LibreOfficeReadsTheLinesBack)
{
    if (std::system("command -v soffice > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice is not installed";
    SeparatorGuard sep(',');
    auto e = ZeroElement(KindColumn, 0);
    e->Params.Nc = 100;
    e->Params.My = 2;
    e->Params.CheckStability = 1;
    TWynikiObliczen r;
    r.LambdaY = 60, r.LambdaZ = 230;
    r.SlenderY = 1;
    r.KcY = 0.85;
    r.Fc0d = 12.92e6;
    r.SigmaC0d = 5e6;
    // The two terms add up to the ratio, 0.45 + 0.6 = 1.05, which is above 1.
    r.CompressionTermY = 0.45, r.CompressionBendY1 = 0.6, r.RatioCompressionBending1 = 1.05;
    auto b = std::make_unique<TReportBlock>();
    BuildWynikiLines(1, 2, 3, *e, r, *b);

    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("lumora-rtf-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path rtf = dir / "wyniki.rtf";
    {
        // The inner block closes the stream, and so flushes it, before soffice opens the file.
        std::ofstream out(rtf, std::ios::binary);
        out << WynikiRtf(true, *e, r, "Liberation Sans", 20);
    }
    // The cd lets the relative names, the log included, land in the temporary directory. A profile
    // of its own keeps the run apart from a LibreOffice already open under the user's profile.
    const std::string cmd =
        "cd \"" + dir.string() + "\" && soffice --headless --norestore " +
        "-env:UserInstallation=file://" + (dir / "profile").string() +
        " --convert-to \"txt:Text (encoded):UTF8\" wyniki.rtf > soffice.log 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(dir / "wyniki.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::error_code ec;
    // A failed conversion leaves the test here, before remove_all, so soffice.log stays on disk
    // for reading.
    ASSERT_EQ(rc, 0);
    std::vector<std::string> got;
    std::string line;
    std::istringstream lines(text.str());
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (got.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3); // the byte-order mark
        // The text export keeps a run of blanks by a six-per-em space before each blank.
        for (std::size_t p = line.find("\xE2\x80\x86"); p != std::string::npos;
             p = line.find("\xE2\x80\x86", p))
            line.erase(p, 3);
        got.push_back(line);
    }
    fs::remove_all(dir, ec);
    while (!got.empty() && got.back().empty()) got.pop_back();
    std::vector<std::string> want;
    for (int i = 2; i <= b->Count; ++i) want.push_back(ExpectedLine(b->Line(i)));
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << i;
    // These look for literal letters in the raw output, so they do not depend on the Symbol table
    // through which the wanted lines were built.
    EXPECT_NE(text.str().find("λ"), std::string::npos);
    EXPECT_NE(text.str().find("σ"), std::string::npos);
    EXPECT_NE(text.str().find("smukłość"), std::string::npos);
}

} // namespace
