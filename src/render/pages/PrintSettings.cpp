/*
 * Loads the print and word-processor settings from the settings store and assembles the texts of a
 * page header. Both readers start from a default-constructed struct and then overwrite it value by
 * value, clamping font sizes and margins on the way. MakeHeaderTexts does not use the store; it
 * works from its arguments and the version text.
 */
#include "render/pages/PrintSettings.h"

#include <algorithm>

#include "model/text/Platform.h"

#include "project/SettingsStore.h"

namespace {
constexpr std::string_view kPrinting = "Printing";
constexpr std::string_view kWord = "Word";
} // namespace

void ReadPrintSettings(const SettingsStore& Store, TCommonHeaderParams& S)
{
    // Discards what the caller had in S, so nothing from an earlier read survives. The defaults
    // passed below repeat those of the struct and have to change together with them.
    S = TCommonHeaderParams{};
    const auto str = [&](std::string_view Name, const std::string& Def) {
        return ReadSettingString(Store, kBrenlowKey, kPrinting, Name, Def);
    };
    const auto boolean = [&](std::string_view Name, bool Def) {
        return ReadSettingBool(Store, kBrenlowKey, kPrinting, Name, Def);
    };
    // The clamp works on the stored tenths, before scaling: 250 gives 25.0 mm, while 1500 is cut
    // to 1000 and gives 100 mm.
    const auto margin = [&](std::string_view Name, int Def) {
        const int tenths = ReadSettingInteger(Store, kBrenlowKey, kPrinting, Name, Def);
        return std::clamp(tenths, 0, 1000) * 0.1;
    };
    S.Options.HeaderType = ReadSettingInteger(Store, kBrenlowKey, kPrinting, "HeaderType", 0);
    S.Options.LogoPath = str("LogoPath", "(brak)");
    S.Options.DrawLogo = boolean("DrawLogo", true);
    S.Options.DrawFrame = boolean("DrawFrame", false);
    S.Options.ShowTotalPageNumber = boolean("ShowTotalPageNumber", true);
    S.Options.ShowObjectInfo = boolean("ShowObjectInfo", false);
    S.Options.ShowNumberInfo = boolean("ShowNumberInfo", false);
    S.MarginLeft = margin("MarginLeft", 250);
    S.MarginRight = margin("MarginRight", 200);
    S.MarginTop = margin("MarginTop", 100);
    S.MarginBottom = margin("MarginBottom", 250);
    // The value name begins with a blank.
    S.FontName = str(" FontName", "Times New Roman");
    // The default above stands in for an absent value; this covers one that is present but empty.
    if (S.FontName.empty()) S.FontName = "Times New Roman";
    S.FontSize =
        std::clamp(ReadSettingInteger(Store, kBrenlowKey, kPrinting, "FontSize", 12), 4, 72);
    S.ColorPrinting = boolean("ColorPrinting", true);
}

void ReadCommonWordParams(const SettingsStore& Store, TCommonWordParams& P)
{
    P = TCommonWordParams{};
    P.FontName = ReadSettingString(Store, kBrenlowKey, kWord, "FontName", "Arial");
    if (P.FontName.empty()) P.FontName = "Arial";
    // In half points, so 20 is 10 pt and the limits 8 and 144 are 4 and 72 pt, the same range as
    // the print font.
    P.FontSize = std::clamp(ReadSettingInteger(Store, kBrenlowKey, kWord, "FontSize", 20), 8, 144);
    P.ColorPrinting = ReadSettingBool(Store, kBrenlowKey, kWord, "ColorPrinting", true);
    // The library stores the value under this spelling.
    P.MonochromePicture = ReadSettingBool(Store, kBrenlowKey, kWord, "MonochromePicutre", false);
    P.ActionTyp = ReadSettingInteger(Store, kBrenlowKey, kWord, "ActionTyp", 0);
    P.WordDDE = ReadSettingBool(Store, kBrenlowKey, kWord, "WordDDE", false);
}

THeaderTexts MakeHeaderTexts(int FirstPage, int PageCount, const std::string& Object,
                             const std::string& Title, const std::string& Author,
                             const std::string& ProjectNumber, const std::string& ExtraText)
{
    THeaderTexts t;
    // Clamped before the narrowing cast, so 40000 becomes 32767 and does not wrap to -25536.
    t.PageNumber = static_cast<std::int16_t>(std::clamp(FirstPage, -32768, 32767));
    t.PageCount = static_cast<std::int16_t>(std::clamp(PageCount, -32768, 32767));
    // Users of the array go by position, so the order is fixed: a value at 5, 7, 9 and 12 with its
    // label right after it, and the extra text at 11 without a label. ProjectNumber comes before
    // ExtraText in the parameters but after it here; both are strings, so a swap would still
    // compile.
    t.Texts = {"Str.",
               "Ilość str.",
               "Lumora v." + GetVersionText(true),
               "OBLICZENIA WYTRZYMAŁOŚCIOWE - DREWNO",
               "Brenlow - programy dla konstruktorów",
               Object,
               "Obiekt",
               Title,
               "Tytuł",
               Author,
               "Autor",
               ExtraText,
               ProjectNumber,
               "Nr projektu"};
    return t;
}
