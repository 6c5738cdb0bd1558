#pragma once
// The user settings of the program: the common settings and window placements under
// "Software\Brenlow", section "Parametrs", and the default drawing sizes of the printout
// under "Software\Brenlow\Tarnik", section "Zaawansowane". Values read are range-checked:
// a value outside its range reads as its default.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/record/PrintParams.h"

#include "project/SettingsStore.h"

// One value of the settings: where it is stored, its default and the values it may hold.
// Read and written through the settings port only by ReadSetting and WriteSetting below;
// the stored form is the decimal text of integers, "1"/"0" for flags.
struct TTextSetting {
    std::string_view Key, Section, Name;
    std::string_view Default;
    bool EmptyReadsDefault = false; // an empty stored text reads as Default
};
struct TIntegerSetting {
    std::string_view Key, Section, Name;
    int Default;
    int Min = std::numeric_limits<int>::min(), Max = std::numeric_limits<int>::max();
};
struct TFlagSetting {
    std::string_view Key, Section, Name;
    bool Default;
};

// The common settings, one line a value.
inline constexpr TTextSetting kSettingDefaultName{kBrenlowKey, kParamsSection, "DefaultName", ""};
// Default: the program folder, which the caller knows.
inline constexpr TTextSetting kSettingDirectory{kBrenlowKey, kParamsSection, "Directory", ""};
// 0 last used folder, 1 program folder, 2 Directory.
inline constexpr TIntegerSetting kSettingOpenDirTyp{
    kBrenlowKey, kParamsSection, "OpenDirTyp", 0, 0, 2};
// The last project opened; default: the program folder.
inline constexpr TTextSetting kSettingLastUsedDirectory{kBrenlowKey, kParamsSection,
                                                        "LastUsedDirectory", ""};
// Font sizes in half points, 4 pt to 144 pt.
inline constexpr TTextSetting kSettingFontName{kBrenlowKey, kParamsSection, "FontName", "Arial",
                                               true};
inline constexpr TIntegerSetting kSettingFontSize{kBrenlowKey, kParamsSection, "FontSize", 20, 8,
                                                  288};
inline constexpr TTextSetting kSettingFontNamePW{kBrenlowKey, kParamsSection, "FontName PW",
                                                 "MS Sans Serif", true};
inline constexpr TIntegerSetting kSettingFontSizePW{
    kBrenlowKey, kParamsSection, "FontSize PW", 16, 8, 288};
inline constexpr TFlagSetting kSettingUserBackgroundCellColor{kBrenlowKey, kParamsSection,
                                                              "UserBackgroundCellColor", true};
// 0xBBGGRR; the default is red 236, green 238, blue 168.
inline constexpr TIntegerSetting kSettingBackgroundCellColor{
    kBrenlowKey, kParamsSection, "BackgroundCellColor", 11071212, 0, 0xFFFFFF};

// A missing value, a failed read, a text not of the type or an integer outside Min..Max
// reads as the default.
std::string ReadSetting(const SettingsStore& Store, const TTextSetting& Setting);
int ReadSetting(const SettingsStore& Store, const TIntegerSetting& Setting);
// Non-zero is true; "true" and "false" are read too.
bool ReadSetting(const SettingsStore& Store, const TFlagSetting& Setting);
// False when the store failed.
bool WriteSetting(SettingsStore& Store, const TTextSetting& Setting, std::string_view Value);
bool WriteSetting(SettingsStore& Store, const TIntegerSetting& Setting, int Value);
bool WriteSetting(SettingsStore& Store, const TFlagSetting& Setting, bool Value);

struct TCommonParams {
    std::string DefaultName; // author's name of new elements
    std::string Directory;   // start folder of the file dialogs (OpenDirTyp 2)
    int OpenDirTyp = kSettingOpenDirTyp.Default;
    std::string FontName{kSettingFontName.Default};     // results pane
    int FontSize = kSettingFontSize.Default;            // half points
    std::string FontNamePW{kSettingFontNamePW.Default}; // calculation trace window
    int FontSizePW = kSettingFontSizePW.Default;        // half points
    bool UserBackgroundCellColor =
        kSettingUserBackgroundCellColor.Default; // editable grid cells in BackgroundCellColor
    std::uint32_t BackgroundCellColor = std::uint32_t(kSettingBackgroundCellColor.Default);
};

// Font sizes (half points) that a font choice can hold; others read as the default.
inline constexpr int kMinFontSize = kSettingFontSize.Min; // 4 pt
inline constexpr int kMaxFontSize = kSettingFontSize.Max; // 144 pt

// ProgramDir: the default of Directory (with its trailing separator).
void ReadCommonParams(const SettingsStore& Store, const std::string& ProgramDir,
                      TCommonParams& Params);
// The author's name of new elements; "" when none is stored.
std::string ReadDefaultName(const SettingsStore& Store);
// "LastUsedDirectory" as stored (the full name of the last project opened), Default when
// none is stored.
std::string ReadLastDirectory(const SettingsStore& Store, const std::string& Default);
// Stores Text as "LastUsedDirectory"; an empty Text is not stored. False when the store
// failed.
bool WriteLastDirectory(SettingsStore& Store, const std::string& Text);
// After a project was opened: remembers its file name when OpenDirTyp is 0.
void StoreLastDirectory(SettingsStore& Store, const std::string& FileName);
// When OpenDirTyp is 0, sets Dialog (a file dialog's start folder) to the folder of
// ReadLastDirectory(Default), or to Default when that holds no folder; for another
// OpenDirTyp Dialog is left as it is.
void SetDialogDirectory(const SettingsStore& Store, const std::string& Default,
                        std::string& Dialog);
// A font and its size, as the font dialog chooses them together.
void ReadReportFont(const SettingsStore& Store, std::string& FontName, int& FontSize);
void ReadTraceFont(const SettingsStore& Store, std::string& FontName, int& FontSize);
bool WriteReportFont(SettingsStore& Store, const std::string& FontName, int FontSize);
bool WriteTraceFont(SettingsStore& Store, const std::string& FontName, int FontSize);
// BackgroundCellColor when UserBackgroundCellColor is set, else SystemWindowColor.
std::uint32_t GetCellBackgroundColor(const SettingsStore& Store, std::uint32_t SystemWindowColor);

// Window placement; -1 means not stored.
struct TFormPlacement {
    std::int32_t Left = -1;
    std::int32_t Top = -1;
    std::int32_t Width = -1;
    std::int32_t Height = -1;
};

// Keys "Timber03150", "Steel03200", "DefaultElementsManagerDlg". The values " Width" and
// " Height" hold the height and the width; reading swaps them back.
void ReadFormPlacement(const SettingsStore& Store, const std::string& Key,
                       TFormPlacement& Placement);
bool WriteFormPlacement(SettingsStore& Store, const std::string& Key,
                        const TFormPlacement& Placement);

// What a stored placement does to a window on a screen of the given size: it moves the
// window when Left and Top lie on the screen, and sizes it when Left and Top are not
// negative, the size clamped to the screen (a size of 0 or below is not applied).
struct TPlacementAction {
    bool Move = false;
    int Left = 0, Top = 0;
    bool Resize = false;
    int Width = 0, Height = 0;
};
TPlacementAction ResolveFormPlacement(const TFormPlacement& Placement, int ScreenWidth,
                                      int ScreenHeight);

// Drawing sizes, cm.
inline constexpr double kMinDrawingSize = 3.0;
inline constexpr double kMaxDrawingSize = 20.0;

// A decimal value stored with one decimal ("0.0", the program's decimal separator). The
// range is what ClampDrawingSize applies where the size is used; reading keeps the value.
struct TDecimalSetting {
    std::string_view Key, Section, Name;
    double Default;
    double Min = kMinDrawingSize, Max = kMaxDrawingSize;
};
// A stored text reads with "," or "." (text that does not read gives 0); a missing value
// gives Default. A failed read gives Default and answers Failed.
SettingsRead ReadSetting(const SettingsStore& Store, const TDecimalSetting& Setting, double& Value);
bool WriteSetting(SettingsStore& Store, const TDecimalSetting& Setting, double Value);

// The drawing sizes of the printout, width and height of the nine drawings, one line a
// pair: "Rys1 X", "Rys1 Y", ... "Rys9 Y".
inline constexpr TDecimalSetting kSettingDrawingSizes[9][2] = {
    {{kProductKey, kAdvancedSection, "Rys1 X", 6}, {kProductKey, kAdvancedSection, "Rys1 Y", 5}},
    {{kProductKey, kAdvancedSection, "Rys2 X", 8}, {kProductKey, kAdvancedSection, "Rys2 Y", 5}},
    {{kProductKey, kAdvancedSection, "Rys3 X", 10}, {kProductKey, kAdvancedSection, "Rys3 Y", 7}},
    {{kProductKey, kAdvancedSection, "Rys4 X", 14}, {kProductKey, kAdvancedSection, "Rys4 Y", 7}},
    {{kProductKey, kAdvancedSection, "Rys5 X", 10}, {kProductKey, kAdvancedSection, "Rys5 Y", 6}},
    {{kProductKey, kAdvancedSection, "Rys6 X", 10}, {kProductKey, kAdvancedSection, "Rys6 Y", 4}},
    {{kProductKey, kAdvancedSection, "Rys7 X", 6}, {kProductKey, kAdvancedSection, "Rys7 Y", 5}},
    {{kProductKey, kAdvancedSection, "Rys8 X", 10}, {kProductKey, kAdvancedSection, "Rys8 Y", 6}},
    {{kProductKey, kAdvancedSection, "Rys9 X", 6}, {kProductKey, kAdvancedSection, "Rys9 Y", 6}},
};

void DefaultDrawingLayout(TDrawingLayout& Layout);
// Starts from the defaults and reads the eighteen sizes in order under Key (the product
// key); a failed read ends the reading and keeps what was read so far.
void ReadDrawingLayout(const SettingsStore& Store, const std::string& Key, TDrawingLayout& Layout);
// Writes the eighteen values with "0.0"; false when the store failed.
bool WriteDrawingLayout(SettingsStore& Store, const std::string& Key, const TDrawingLayout& Layout);
// Every size into kMinDrawingSize..kMaxDrawingSize (a non-number becomes the smallest).
void ClampDrawingLayout(TDrawingLayout& Layout);
double ClampDrawingSize(double Size);
