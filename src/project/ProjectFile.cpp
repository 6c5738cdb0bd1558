/*
 * Reads and writes project files: a row of fixed-size element records followed by description
 * lines in Windows-1250. The first four bytes give the version, which selects the record size and
 * the conversion to the present record. Loading goes from tag to records to text, and hands over
 * its results only once all parts have been read. Saving writes version 02.2 only, with the
 * element count and active index in the first record. Both report failure in a message box and by
 * returning false.
 */
#include "project/ProjectFile.h"

#include <cstring>

#include "model/record/Cp1250.h"
#include "model/text/AtomicFile.h"
#include "model/text/MessageBox.h"
#include "model/text/TextFile.h"

#include "project/ProjectFileConvert.h"

namespace {

void ShowFileError(const std::string& Instruction, const std::string& Content)
{
    TaskMessageDlg(Instruction, Content, mkError, mbOK);
}

using OpenedFile = RegularFileReader;

// Opens a regular file within the cap of a project file; false when it cannot be read.
bool OpenForReading(const std::string& FileName, OpenedFile& F)
{
    return F.Open(FileName, kProjectFileMaxBytes);
}

bool ReadAt(OpenedFile& F, std::uint64_t Offset, void* Data, std::size_t Size)
{
    return F.ReadAt(Offset, Data, Size);
}

// An offset at or past the end is no error: the file simply has no text, and Bytes comes back
// empty.
bool ReadRest(OpenedFile& F, std::uint64_t Offset, std::string& Bytes)
{
    Bytes.clear();
    if (Offset >= F.Size()) return true;
    Bytes.resize(static_cast<std::size_t>(F.Size() - Offset));
    return ReadAt(F, Offset, Bytes.data(), Bytes.size());
}

// A size of 0 means an unsupported version, including the -1 of a malformed tag. LoadProjectFile
// turns such files away before ReadRecords, which divides by this size.
std::size_t RecordSize(int Version)
{
    switch (Version) {
    case 10:
        return kRecordSizeV10;
    case 11:
        return kRecordSizeV11;
    case 13:
        return kRecordSizeV13;
    case 20:
        return kRecordSizeV20;
    case 21:
        return kRecordSizeV21;
    case 22:
        return kRecordSizeV22;
    default:
        return 0;
    }
}

// The records of the file and where its description lines begin. False on any read
// error, a file shorter than its records or a count below 1.
bool ReadRecords(OpenedFile& F, int Version, TTarnList& Out, std::uint64_t& TextOffset)
{
    const std::size_t recSize = RecordSize(Version);
    if (F.Size() < recSize) return false;
    std::vector<std::uint8_t> raw(recSize);
    if (!ReadAt(F, 0, raw.data(), recSize)) return false;

    // Versions below 20 hold a single element, so there is no count to read and the text starts
    // right after the one record.
    if (Version < 20) {
        Out.assign(1, TElementRec{});
        ConvertRecordV1x(raw.data(), Version, Out[0]);
        TextOffset = recSize;
        return true;
    }

    // The count lies in bytes 4 to 7 of the first record, after the version tag. It is copied out
    // with memcpy because the buffer is only raw bytes.
    std::int32_t count;
    std::memcpy(&count, raw.data() + 4, sizeof count);
    // The count is checked against the file before anything is allocated for it.
    if (count < 1 || static_cast<std::uint64_t>(count) > F.Size() / recSize) return false;
    const std::size_t n = static_cast<std::size_t>(count);
    Out.assign(n, TElementRec{});
    if (Version == 22) {
        // Version 22 records are copied as they are into TElementRec. The first is already in raw,
        // and the others are read in one go straight into the array, which needs kRecordSizeV22 to
        // equal the size of TElementRec.
        std::memcpy(static_cast<void*>(&Out[0]), raw.data(), recSize);
        if (n > 1 && !ReadAt(F, recSize, &Out[1], (n - 1) * recSize)) return false;
    } else {
        ConvertRecordV2x(raw.data(), Version, Out[0]);
        // Older records are converted one at a time, with raw reused as the buffer; the first was
        // converted from the bytes already read.
        for (std::size_t k = 1; k < n; ++k) {
            if (!ReadAt(F, k * recSize, raw.data(), recSize)) return false;
            ConvertRecordV2x(raw.data(), Version, Out[k]);
        }
    }
    // An active index outside the records falls back to the first element instead of failing the
    // load.
    const std::int32_t active = Out[0].ActiveIndex;
    if (active < 0 || active >= count) Out[0].ActiveIndex = 0;
    TextOffset = static_cast<std::uint64_t>(n) * recSize;
    return true;
}

} // namespace

std::string FileNameOnly(const std::string& FileName)
{
    const std::size_t slash = FileName.rfind('/');
    return slash == std::string::npos ? FileName : FileName.substr(slash + 1);
}

// Expects two digits, a point and a digit, and drops the point: "02.2" gives 0 * 100 + 2 * 10 + 2
// = 22, and "01.0" gives 10. The four characters need no terminating zero.
int VersionOfTag(const char Tag[4])
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(Tag[0]) || !digit(Tag[1]) || Tag[2] != '.' || !digit(Tag[3])) return -1;
    return (Tag[0] - '0') * 100 + (Tag[1] - '0') * 10 + (Tag[3] - '0');
}

int GetFileVersionTag(const std::string& FileName)
{
    OpenedFile f;
    char tag[4];
    // A file that cannot be read, is too short or has a malformed tag gives -1, without a message.
    if (!OpenForReading(FileName, f) || f.Size() < 4 || !ReadAt(f, 0, tag, 4)) return -1;
    return VersionOfTag(tag);
}

std::vector<std::string> SplitTextLines(const char* Data, std::size_t Size)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < Size; ++i) {
        const char c = Data[i];
        // A line ends at CR, and an LF right after it is skipped as part of the same break. An LF
        // on its own stays in the line.
        if (c == '\r') {
            lines.push_back(Cp1250ToUtf8(line));
            line.clear();
            if (i + 1 < Size && Data[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // The last line has no break after it, so it is added here. Empty input therefore gives one
    // empty line, and text ending in a break gives an empty last line.
    lines.push_back(Cp1250ToUtf8(line));
    return lines;
}

bool LoadTextLines(std::vector<std::string>& Lines, const std::string& FileName,
                   std::uint64_t Offset)
{
    OpenedFile f;
    std::string bytes;
    if (!OpenForReading(FileName, f) || !ReadRest(f, Offset, bytes)) return false;
    Lines = SplitTextLines(bytes.data(), bytes.size());
    return true;
}

bool LoadProjectFile(std::vector<std::string>& Comments, const std::string& FileName,
                     TTarnList& Elements)
{
    const std::string name = FileNameOnly(FileName);
    OpenedFile f;
    if (!OpenForReading(FileName, f)) {
        ShowFileError(f.Missing() ? "Brak pliku." : "Błąd odczytu pliku.", name);
        return false;
    }
    char tag[4];
    // Stays -1 for a file under four bytes, which then gets the message about a foreign file, not
    // the one about a read error.
    int version = -1;
    if (f.Size() >= 4) {
        if (!ReadAt(f, 0, tag, 4)) {
            ShowFileError("Błąd odczytu pliku.", name);
            return false;
        }
        version = VersionOfTag(tag);
    }
    if (RecordSize(version) == 0) {
        ShowFileError("Nie mogę odczytać pliku!",
                      "Plik " + name + " nie jest plikiem utworzonym przez ten program!");
        return false;
    }

    TTarnList elements;
    std::vector<std::string> comments;
    std::uint64_t textOffset = 0;
    bool ok = ReadRecords(f, version, elements, textOffset);
    // Version 10 files are loaded without description lines, and Comments comes back empty for
    // them.
    if (ok && version != 10) {
        std::string bytes;
        ok = ReadRest(f, textOffset, bytes);
        if (ok) comments = SplitTextLines(bytes.data(), bytes.size());
    }
    if (!ok) {
        ShowFileError("Błąd odczytu pliku.", version == 10 ? name + " (v.1.0)" : name);
        return false;
    }
    Elements = std::move(elements);
    Comments = std::move(comments);
    return true;
}

bool SaveProjectFile(const std::vector<std::string>& Comments, const std::string& FileName,
                     const TTarnList& Elements, int Count, int ActiveIndex)
{
    const std::string name = FileNameOnly(FileName);
    // A count above the list size would make the write below run past the end of Elements.
    if (Count < 1 || static_cast<std::size_t>(Count) > Elements.size()) {
        ShowFileError("Błąd zapisu pliku.", "Nie zapisano pliku " + name + ".");
        return false;
    }
    // The header fields are set in a copy, as the caller's list is const. Only the first record
    // gets them; the others are written as they stand.
    TElementRec first = Elements[0];
    std::memcpy(first.VersionTag, "02.2", 4);
    first.ElementCount = Count;
    first.ActiveIndex = ActiveIndex >= 0 && ActiveIndex < Count ? ActiveIndex : 0;

    std::string text;
    for (std::size_t i = 0; i < Comments.size(); ++i) {
        // Breaks go between lines and not after the last, so that SplitTextLines returns the same
        // number of lines when the file is read again.
        if (i > 0) text += "\r\n";
        text += Utf8ToCp1250(Comments[i]);
    }
    // A file the reader would refuse is never written: the project would not open again.
    if (std::uint64_t(Count) * sizeof(TElementRec) + text.size() > kProjectFileMaxBytes) {
        ShowFileError("Błąd zapisu pliku.",
                      "Nie zapisano pliku " + name + ". Projekt jest za duży (ponad " +
                          std::to_string(kProjectFileMaxBytes >> 20) + " MB).");
        return false;
    }

    AtomicFileWriter out(FileName);
    // The chain stops at the first failure, so Commit is reached only when every write succeeded.
    // With a single element the second write is skipped, since Elements[1] may not exist.
    const bool ok =
        out.Open() && out.Write(&first, sizeof first) &&
        (Count == 1 || out.Write(&Elements[1], sizeof(TElementRec) * std::size_t(Count - 1))) &&
        out.Write(text.data(), text.size()) && out.Commit();
    if (!ok) {
        const std::string reason = out.Reason();
        ShowFileError("Błąd zapisu pliku.",
                      "Nie zapisano pliku " + name + "." + (reason.empty() ? "" : " " + reason));
        return false;
    }
    return true;
}
