/*
 * Derives file names, the temporary folder and version texts, keeping no state. The version goes
 * from the build's LUMORA_VERSION text into four 16-bit numbers and back into text, so what is
 * shown has two or four parts however many the build gave.
 */
#include "model/text/Platform.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/record/Cp1250.h"

#ifndef LUMORA_VERSION
#error "LUMORA_VERSION must be defined by the build"
#endif

std::string FileNameNoExt(const std::string& FileName)
{
    const auto slash = FileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? FileName : FileName.substr(slash + 1);
    // Drop four characters, not four bytes: the name is UTF-8.
    std::vector<std::size_t> starts;
    std::size_t pos = 0;
    char32_t cp = 0;
    // Notes the byte at which each character begins. "belka.tmb" has nine starts; the fourth from
    // the end is 5, so five bytes are kept.
    while (pos < name.size()) {
        starts.push_back(pos);
        NextUtf8(name, pos, cp);
    }
    if (starts.size() <= 4) return std::string();
    return name.substr(0, starts[starts.size() - 4]);
}

std::string GetTempDir()
{
    std::error_code ec;
    std::string dir = std::filesystem::temp_directory_path(ec).string();
    // With an error_code the query reports failure instead of throwing. The fallback also keeps
    // dir from being empty, which back() needs.
    if (ec || dir.empty()) dir = "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}

void GetExeVersion(std::uint16_t& Major, std::uint16_t& Minor, std::uint16_t& Release,
                   std::uint16_t& Build)
{
    std::uint16_t parts[4] = {0, 0, 0, 0};
    const std::string_view version = LUMORA_VERSION;
    std::size_t part = 0;
    unsigned long value = 0;
    // Runs one step past the text so that its end closes the last part as a point does: "2.3"
    // gives 2, 3, 0, 0.
    for (std::size_t i = 0; i <= version.size() && part < 4; ++i) {
        if (i == version.size() || version[i] == '.') {
            parts[part++] = static_cast<std::uint16_t>(value > 0xFFFF ? 0xFFFF : value);
            // Digits are no longer added once value passes 0xFFFF, so it cannot overflow, and the
            // stored part is capped: "70000" gives 65535.
            value = 0;
        } else if (version[i] >= '0' && version[i] <= '9' && value <= 0xFFFF) {
            value = value * 10 + static_cast<unsigned long>(version[i] - '0');
        }
    }
    Major = parts[0];
    Minor = parts[1];
    Release = parts[2];
    Build = parts[3];
}

std::string FormatVersionText(std::uint16_t Major, std::uint16_t Minor, std::uint16_t Release,
                              std::uint16_t Build, bool Short)
{
    std::string text = std::to_string(Major);
    text += '.';
    text += std::to_string(Minor);
    if (!Short) {
        text += '.';
        text += std::to_string(Release);
        text += '.';
        text += std::to_string(Build);
    }
    return text;
}

std::string GetVersionText(bool Short)
{
    std::uint16_t major = 0, minor = 0, release = 0, build = 0;
    GetExeVersion(major, minor, release, build);
    return FormatVersionText(major, minor, release, build, Short);
}

bool IsWinXPOrLater() { return true; }

bool IsXPThemeActive() { return true; }

int PlatformTextFactor() { return 65; }
