// lumora-print on the fixture project of every kind: the PDF holds every element's report
// lines, and LibreOffice reads the RTF back with the same texts and one picture per drawing.
#include <algorithm>
#include <memory>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "report/DaneLines.h"
#include "report/WynikiLines.h"
#include "render/pages/PageComposer.h"

#include "project/ProjectFile.h"

namespace {

// Returns the exit code, or -1 when the program does not start, crashes or runs longer than three
// minutes. Out is written only after the program has finished, so it keeps its old value on a
// timeout or a failed start.
int RunProgram(const QString& Program, const QStringList& Args, std::string* Out = nullptr)
{
    QProcess p;
    p.start(Program, Args);
    if (!p.waitForFinished(180000)) return -1;
    if (Out) *Out = p.readAllStandardOutput().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Turns each run of blanks into one space and drops leading ones, so that line wraps and page
// breaks in extracted text do not matter: "a \n\f b" becomes "a b". The form feed counts as a
// blank because pdftotext puts one after each page. A trailing run still leaves one space.
std::string Collapse(const std::string& S)
{
    std::string r;
    for (char c : S) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (blank) {
            if (!r.empty() && r.back() != ' ') r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

std::string Trim(const std::string& S)
{
    const std::size_t a = S.find_first_not_of(' ');
    // After this check there is a non-blank character, so the search from the end cannot fail.
    if (a == std::string::npos) return {};
    return S.substr(a, S.find_last_not_of(' ') - a + 1);
}

// The fixture project, the note's files and the expected texts, made once.
class LumoraPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        // A failure is only stored here; the tests assert ok_ before they touch the files.
        ok_ = RunProgram(LUMORA_CALC_PROJECTS_EXE, {dir_->path()}) == 0;
        project_ = dir_->filePath("every-kind.tmbd");
        pdf_ = dir_->filePath("note.pdf");
        rtf_ = dir_->filePath("note.rtf");
        // The print program is not started when the fixture project could not be made.
        ok_ = ok_ && RunProgram(LUMORA_PRINT_EXE, {project_, "--all", "--defaults", "--pdf", pdf_,
                                                   "--rtf", rtf_}) == 0;
    }
    static void TearDownTestSuite() { dir_.reset(); }

    // Per element: its name and the plain parts of its report lines (no markup; short
    // enough not to wrap).
    static std::vector<std::vector<std::string>> Expected()
    {
        std::vector<std::string> comments;
        TTarnList list;
        // EXPECT, not ASSERT, because the function returns a value and a fatal assertion needs a
        // void one.
        EXPECT_TRUE(LoadProjectFile(comments, project_.toStdString(), list));
        Timber03150Service timber;
        Steel03200Service steel;
        steel.Initialize();
        auto statics = std::make_unique<StaticsEngine>();
        auto out = std::make_unique<TNoteElementOutput>();
        auto block = std::make_unique<TReportBlock>();
        std::vector<std::vector<std::string>> all;
        for (const TElementRec& e : list) {
            ComputeNoteElement(e, {*statics, timber, steel}, *out);
            // The name comes first because ExpectTexts uses entry 0 to say which element a missing
            // text belongs to.
            std::vector<std::string> texts = {e.Name.Get()};
            const auto take = [&](const TReportBlock& B) {
                for (int i = 1; i <= B.Count; ++i) {
                    const std::string& t = B.Line(i).Text;
                    // A line with a percent sign is skipped whole, since its markup codes would
                    // not appear in the printed text.
                    if (t.find('%') != std::string::npos) continue;
                    std::size_t start = 0;
                    while (true) {
                        // "@@" parts a label from its value, which print in separate columns and
                        // may be extracted apart. "Szerokość @@b = 8,0 cm" is therefore looked for
                        // as "Szerokość" and "b = 8,0 cm".
                        const std::size_t at = t.find("@@", start);
                        const std::string part =
                            Trim(t.substr(start, at == std::string::npos ? at : at - start));
                        // The limit counts UTF-8 bytes, so a Polish letter such as "ś" takes two
                        // of the 39 allowed.
                        if (!part.empty() && part.size() < 40) texts.push_back(Collapse(part));
                        if (at == std::string::npos) break;
                        start = at + 2;
                    }
                }
            };
            BuildDaneLines(1, 2, 3, out->Element, out->Klasa1, out->Klasa2, *block);
            // One block serves both builds, so its data lines are taken before the results are
            // built into it.
            take(*block);
            if (out->Calculated) {
                BuildWynikiLines(1, 2, 3, out->Element, out->Results, *block, out->Reason);
                take(*block);
            }
            all.push_back(texts);
        }
        return all;
    }

    // Checks only that each text occurs somewhere, not its order or how often it occurs.
    static void ExpectTexts(const std::string& Text, const char* What)
    {
        const std::string text = Collapse(Text);
        int missing = 0;
        for (const auto& element : Expected())
            for (const std::string& t : element)
                if (text.find(t) == std::string::npos && ++missing < 10)
                    ADD_FAILURE() << What << " lacks \"" << t << "\" of " << element[0];
        EXPECT_EQ(missing, 0);
    }

    // These are shared by the whole suite, so a test must not change the files or paths.
    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline bool ok_ = false;
    static inline QString project_, pdf_, rtf_;
};

} // namespace

TEST_F(LumoraPrint, PdfHoldsEveryElementsReportLines)
{
    ASSERT_TRUE(ok_);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    std::string text;
    // The "-" sends the text to standard output, where RunProgram collects it.
    ASSERT_EQ(RunProgram(pdftotext, {pdf_, "-"}, &text), 0);
    ExpectTexts(text, "the PDF");
    EXPECT_NE(text.find("koniec wydruku"), std::string::npos);
}

TEST_F(LumoraPrint, LibreOfficeReadsTheRtfWithEveryTextAndPicture)
{
    ASSERT_TRUE(ok_);
    const QString soffice = QStandardPaths::findExecutable("soffice");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    QTemporaryDir work;
    // A profile of its own keeps the conversion apart from the user's settings and from a
    // LibreOffice that is already running.
    const QString profile = "-env:UserInstallation=file://" + work.filePath("profile");
    const QString outDir = work.filePath("out");
    ASSERT_EQ(RunProgram(soffice,
                         {profile, "--headless", "--convert-to", "pdf", "--outdir", outDir, rtf_}),
              0);
    std::string text;
    // LibreOffice names its result after the input, so note.rtf becomes note.pdf. The separate
    // output folder keeps it from replacing the PDF that the print program wrote.
    ASSERT_EQ(RunProgram(pdftotext, {QDir(outDir).filePath("note.pdf"), "-"}, &text), 0);
    ExpectTexts(text, "LibreOffice's PDF");

    // One picture per element with a drawing (every kind but the glued girder).
    ASSERT_EQ(RunProgram(soffice,
                         {profile, "--headless", "--convert-to", "html", "--outdir", outDir, rtf_}),
              0);
    QFile html(QDir(outDir).filePath("note.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray h = html.readAll();
    std::vector<std::string> comments;
    TTarnList list;
    ASSERT_TRUE(LoadProjectFile(comments, project_.toStdString(), list));
    const auto drawings = std::count_if(list.begin(), list.end(),
                                        [](const TElementRec& E) { return E.Params.Kind != 6; });
    // The count must match exactly, so a lost picture fails as much as an extra one.
    EXPECT_EQ(h.count("<img"), drawings);
}

TEST_F(LumoraPrint, Gallery)
{
    ASSERT_TRUE(ok_);
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const QString dir = QString(LUMORA_GALLERY_DIR) + "/note";
    QDir().mkpath(dir);
    // Renders pages 1 to 4 at 80 dpi, so the note must run to at least four pages for the count
    // below to hold.
    ASSERT_EQ(RunProgram(pdftoppm, {"-r", "80", "-f", "1", "-l", "4", "-png", pdf_, dir + "/page"}),
              0);
    const QStringList made = QDir(dir).entryList({"page-*.png"}, QDir::Files);
    EXPECT_GE(made.size(), 4);
    for (const QString& f : made) EXPECT_GT(QFileInfo(QDir(dir).filePath(f)).size(), 1000);
}
