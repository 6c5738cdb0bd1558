#pragma once
// The user settings of the program: the common settings and window placements under
// "Software\Brenlow", section "Parametrs", and the default drawing sizes of the printout
// under "Software\Brenlow\Tarnik", section "Zaawansowane". Values read are range-checked:
// a value outside its range reads as its default.

#include <cstdint>
#include <string>

#include "project/SettingsStore.h"
#include "model/record/PrintParams.h"

struct TCommonParams {
    std::string DefaultName;              // author's name of new elements
    std::string Directory;                // start folder of the file dialogs (OpenDirTyp 2)
    int OpenDirTyp = 0;                   // 0 last used folder, 1 program folder, 2 Directory
    std::string FontName = "Arial";       // results pane
    int FontSize = 20;                    // half points
    std::string FontNamePW = "MS Sans Serif";  // calculation trace window
    int FontSizePW = 16;                  // half points
    bool UserBackgroundCellColor = true;  // editable grid cells in BackgroundCellColor
    std::uint32_t BackgroundCellColor = 11071212;  // 0xBBGGRR: red 236, green 238, blue 168
};

// Font sizes (half points) that a font choice can hold; others read as the default.
inline constexpr int kMinFontSize = 8;    // 4 pt
inline constexpr int kMaxFontSize = 288;  // 144 pt

// ProgramDir: the default of Directory (with its trailing separator).
void ReadCommonParams(const SettingsStore& Store, const std::string& ProgramDir,
                      TCommonParams& Params);
int ReadOpenDirTyp(const SettingsStore& Store);
void ReadLastDirectory(const SettingsStore& Store, const std::string& Default, std::string& Dir);
// Writes Text as "LastUsedDirectory" when it is not empty; false when the store failed.
bool WriteLastDirectory(SettingsStore& Store, const std::string& Text);
// After a project was opened: remembers its file name when OpenDirTyp is 0.
void StoreLastDirectory(SettingsStore& Store, const std::string& FileName);
// The start folder for the open dialog when OpenDirTyp is 0: the folder of the last
// project opened (Default when none is stored); "" for another OpenDirTyp (the dialog
// keeps its own folder).
std::string DialogStartDirectory(const SettingsStore& Store, const std::string& Default);
void ReadDefaultName(const SettingsStore& Store, std::string& Name);
void ReadReportFont(const SettingsStore& Store, std::string& FontName, int& FontSize);
void ReadTraceFont(const SettingsStore& Store, std::string& FontName, int& FontSize);
// What the font dialog stores.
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

void DefaultDrawingLayout(TDrawingLayout& Layout);
// Starts from the defaults and reads "Rys1 X", "Rys1 Y", ... "Rys9 Y" in order ("," or "."
// accepted, text that does not read gives 0); a failed read ends the reading and keeps
// what was read so far. Key: the product key.
void ReadDrawingLayout(const SettingsStore& Store, const std::string& Key, TDrawingLayout& Layout);
// Writes the eighteen values with "0.0"; false when the store failed.
bool WriteDrawingLayout(SettingsStore& Store, const std::string& Key, const TDrawingLayout& Layout);
// Every size into kMinDrawingSize..kMaxDrawingSize (a non-number becomes the smallest).
void ClampDrawingLayout(TDrawingLayout& Layout);
double ClampDrawingSize(double Size);
