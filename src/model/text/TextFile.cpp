#include "model/text/TextFile.h"

#include "model/text/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/record/Cp1250.h"

namespace fs = std::filesystem;

namespace {

bool IsValidUtf8(const std::string& s) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < s.size()) {
        const std::size_t start = pos;
        NextUtf8(s, pos, cp);
        if (cp == 0xFFFD && pos - start == 1) return false;  // invalid byte, not a real U+FFFD
    }
    return true;
}

}  // namespace

std::string DecodeTextFileBytes(const std::string& Bytes) {
    static const std::string bom = "\xEF\xBB\xBF";
    if (Bytes.compare(0, bom.size(), bom) == 0) return Bytes.substr(bom.size());
    if (IsValidUtf8(Bytes)) return Bytes;
    return Cp1250ToUtf8(Bytes);
}

bool ReadTextFileLines(const std::string& Path, std::vector<std::string>& Lines, bool& Missing,
                       std::string& Error) {
    Missing = false;
    std::error_code ec;
    const fs::path p(Path);
    if (!fs::exists(p, ec)) {
        Missing = !ec;
        Error = ec ? ec.message() : "plik nie istnieje";
        return false;
    }
    if (fs::is_directory(p, ec)) {
        Error = "to jest folder, nie plik";
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        Error = "nie można otworzyć pliku";
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Error = "błąd odczytu";
        return false;
    }
    const std::string text = DecodeTextFileBytes(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    Lines = std::move(lines);
    return true;
}

bool WriteTextFileAtomic(const std::string& Path, const std::string& Utf8Text, std::string& Error) {
    std::error_code ec;
    const fs::path target(Path);
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            Error = "nie można utworzyć folderu " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    const std::string bytes = Utf8ToCp1250(Utf8Text);
    AtomicFileWriter out(Path);
    if (out.Open() && out.Write(bytes.data(), bytes.size()) && out.Commit()) return true;
    const std::string reason = WriteErrorReason(out.Error());
    Error = "błąd zapisu pliku " + Path + (reason.empty() ? "" : ": " + reason);
    return false;
}
