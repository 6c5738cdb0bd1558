#pragma once
// The print settings (section "Printing") and the word-processor settings (section "Word")
// under "Software\Brenlow", as the settings dialogs write them, and the page texts of the
// header. The program only reads these sections.

#include <array>
#include <cstdint>
#include <string>

class SettingsStore;

// The part of the print settings the page header works from.
struct THeaderOptions {
    std::int32_t HeaderType = 0;
    std::string LogoPath = "(brak)";
    bool DrawLogo = true;
    bool DrawFrame = false;
    bool ShowTotalPageNumber = true;
    bool ShowObjectInfo = false;
    bool ShowNumberInfo = false;
};

struct TCommonHeaderParams {
    THeaderOptions Options;
    // Millimetres; stored as tenths of a millimetre.
    double MarginLeft = 25.0;
    double MarginRight = 20.0;
    double MarginTop = 10.0;
    double MarginBottom = 25.0;
    std::string FontName = "Times New Roman";
    std::int32_t FontSize = 12;
    bool ColorPrinting = true;
};

// The texts of one page header; values and labels in pairs 5/6, 7/8, 9/10, 12/13.
struct THeaderTexts {
    std::int16_t PageNumber = 1;
    std::int16_t PageCount = 1;
    std::array<std::string, 14> Texts;
};

struct TCommonWordParams {
    std::string FontName = "Arial";
    std::int32_t FontSize = 20; // half points
    bool ColorPrinting = true;
    bool MonochromePicture = false;
    std::int32_t ActionTyp = 0;
    bool WordDDE = false;
};

// Every value absent from the store keeps its default; reading never fails. Sizes and
// margins out of range are clamped (font 4 to 72, margins 0 to 100 mm).
void ReadPrintSettings(const SettingsStore& Store, TCommonHeaderParams& Settings);
void ReadCommonWordParams(const SettingsStore& Store, TCommonWordParams& Params);

// The fourteen texts with the print parameters' object, title, author and project
// number; PageNumber and PageCount as given.
THeaderTexts MakeHeaderTexts(int FirstPage, int PageCount, const std::string& Object,
                             const std::string& Title, const std::string& Author,
                             const std::string& ProjectNumber, const std::string& ExtraText);
