/*
 * Reads and writes the program's settings through a SettingsStore, using descriptors that carry
 * the key, section, name and default of each value. The typed ReadSetting and WriteSetting
 * overloads do the access, and the functions for fonts, folders, window placements and drawing
 * sizes are built on them. Descriptors hold string views, so text put into one must outlive its
 * use. Integers are range-checked on reading, while drawing sizes are returned as stored and must
 * be limited with the clamp functions before use.
 */
#include "project/Settings.h"

#include <algorithm>

#include "model/text/NumberFormat.h"

std::string ReadSetting(const SettingsStore& Store, const TTextSetting& Setting)
{
    const std::string def(Setting.Default);
    std::string v = ReadSettingString(Store, Setting.Key, Setting.Section, Setting.Name, def);
    // An empty text is replaced only where the descriptor asks for it, as the font names do;
    // elsewhere it is returned as it is.
    return Setting.EmptyReadsDefault && v.empty() ? def : v;
}

int ReadSetting(const SettingsStore& Store, const TIntegerSetting& Setting)
{
    const int v =
        ReadSettingInteger(Store, Setting.Key, Setting.Section, Setting.Name, Setting.Default);
    // A value out of range is not moved to the nearest limit: a stored font size of 300 gives the
    // default 20, not 288.
    return v < Setting.Min || v > Setting.Max ? Setting.Default : v;
}

bool ReadSetting(const SettingsStore& Store, const TFlagSetting& Setting)
{
    return ReadSettingBool(Store, Setting.Key, Setting.Section, Setting.Name, Setting.Default);
}

// Missing still sets Value to a usable number, so callers need to treat only Failed as an error.
SettingsRead ReadSetting(const SettingsStore& Store, const TDecimalSetting& Setting, double& Value)
{
    std::string text;
    const SettingsRead r = Store.Read(Setting.Key, Setting.Section, Setting.Name, text);
    if (r == SettingsRead::Failed) {
        Value = Setting.Default;
        return r;
    }
    // The default takes the same way through text as a stored value, so it too ends up with one
    // decimal: 6 becomes "6.0" and then 6.
    if (r == SettingsRead::Missing) text = FormatFloat("0.0", Setting.Default);
    Value = StrToFloatDef0(text);
    return r;
}

bool WriteSetting(SettingsStore& Store, const TTextSetting& Setting, std::string_view Value)
{
    return WriteSettingString(Store, Setting.Key, Setting.Section, Setting.Name, Value);
}

bool WriteSetting(SettingsStore& Store, const TIntegerSetting& Setting, int Value)
{
    return WriteSettingInteger(Store, Setting.Key, Setting.Section, Setting.Name, Value);
}

bool WriteSetting(SettingsStore& Store, const TFlagSetting& Setting, bool Value)
{
    return WriteSettingBool(Store, Setting.Key, Setting.Section, Setting.Name, Value);
}

bool WriteSetting(SettingsStore& Store, const TDecimalSetting& Setting, double Value)
{
    // Further decimals are lost here: 7.26 is stored as 7.3.
    return Store.Write(Setting.Key, Setting.Section, Setting.Name, FormatFloat("0.0", Value));
}

void ReadCommonParams(const SettingsStore& Store, const std::string& ProgramDir,
                      TCommonParams& Params)
{
    // The shared descriptor is constant, so a copy takes the caller's folder as default. The copy
    // only views ProgramDir, which is enough because ReadSetting returns a string of its own.
    TTextSetting directory = kSettingDirectory;
    directory.Default = ProgramDir;
    Params.DefaultName = ReadDefaultName(Store);
    Params.Directory = ReadSetting(Store, directory);
    Params.OpenDirTyp = ReadSetting(Store, kSettingOpenDirTyp);
    ReadReportFont(Store, Params.FontName, Params.FontSize);
    ReadTraceFont(Store, Params.FontNamePW, Params.FontSizePW);
    Params.UserBackgroundCellColor = ReadSetting(Store, kSettingUserBackgroundCellColor);
    // The descriptor's range of 0 to 0xFFFFFF rules out negative values, so the cast keeps the
    // number.
    Params.BackgroundCellColor =
        static_cast<std::uint32_t>(ReadSetting(Store, kSettingBackgroundCellColor));
}

std::string ReadDefaultName(const SettingsStore& Store)
{
    return ReadSetting(Store, kSettingDefaultName);
}

std::string ReadLastDirectory(const SettingsStore& Store, const std::string& Default)
{
    TTextSetting lastUsed = kSettingLastUsedDirectory;
    lastUsed.Default = Default;
    return ReadSetting(Store, lastUsed);
}

bool WriteLastDirectory(SettingsStore& Store, const std::string& Text)
{
    // An empty Text counts as success and leaves the stored value alone.
    return Text.empty() || WriteSetting(Store, kSettingLastUsedDirectory, Text);
}

void StoreLastDirectory(SettingsStore& Store, const std::string& FileName)
{
    // The result of the write is dropped, so a failing store goes unreported here.
    if (ReadSetting(Store, kSettingOpenDirTyp) == 0) WriteLastDirectory(Store, FileName);
}

void SetDialogDirectory(const SettingsStore& Store, const std::string& Default, std::string& Dialog)
{
    if (ReadSetting(Store, kSettingOpenDirTyp) != 0) return;
    // The value holds a file name; the dialog wants its folder.
    const std::string last = ReadLastDirectory(Store, Default);
    // "/home/a/x.tmbd" gives "/home/a/". Default passes through the same cut when nothing is
    // stored, so it needs its trailing slash: "/opt/prog" would give "/opt/".
    const std::size_t slash = last.rfind('/');
    Dialog = slash == std::string::npos ? Default : last.substr(0, slash + 1);
}

void ReadReportFont(const SettingsStore& Store, std::string& FontName, int& FontSize)
{
    FontName = ReadSetting(Store, kSettingFontName);
    FontSize = ReadSetting(Store, kSettingFontSize);
}

void ReadTraceFont(const SettingsStore& Store, std::string& FontName, int& FontSize)
{
    FontName = ReadSetting(Store, kSettingFontNamePW);
    FontSize = ReadSetting(Store, kSettingFontSizePW);
}

bool WriteReportFont(SettingsStore& Store, const std::string& FontName, int FontSize)
{
    // The size is written only after the name succeeded; if the size then fails, the new name is
    // already stored.
    return WriteSetting(Store, kSettingFontName, FontName) &&
           WriteSetting(Store, kSettingFontSize, FontSize);
}

bool WriteTraceFont(SettingsStore& Store, const std::string& FontName, int FontSize)
{
    return WriteSetting(Store, kSettingFontNamePW, FontName) &&
           WriteSetting(Store, kSettingFontSizePW, FontSize);
}

std::uint32_t GetCellBackgroundColor(const SettingsStore& Store, std::uint32_t SystemWindowColor)
{
    TCommonParams p;
    // The program folder may be empty because only the two colour fields are used.
    ReadCommonParams(Store, "", p);
    return p.UserBackgroundCellColor ? p.BackgroundCellColor : SystemWindowColor;
}

namespace {

// The four values of a window's placement; " Width" holds the height and " Height" the
// width, as stored files have them.
struct TPlacementSettings {
    // The settings below hold views of these strings, so the names must be declared, and thus
    // built, before them. A copied object would still view the strings of its source.
    std::string TopName, LeftName, WidthName, HeightName;
    // No range is given, so a stored negative number is returned unchanged and
    // ResolveFormPlacement deals with it.
    TIntegerSetting Top, Left, Width, Height;

    explicit TPlacementSettings(const std::string& Key)
        : TopName(Key + " Top"), LeftName(Key + " Left"), WidthName(Key + " Width"),
          HeightName(Key + " Height"), Top{kBrenlowKey, kParamsSection, TopName, -1},
          Left{kBrenlowKey, kParamsSection, LeftName, -1},
          Width{kBrenlowKey, kParamsSection, WidthName, -1}, Height{kBrenlowKey, kParamsSection,
                                                                    HeightName, -1}
    {
    }
};

} // namespace

void ReadFormPlacement(const SettingsStore& Store, const std::string& Key,
                       TFormPlacement& Placement)
{
    const TPlacementSettings s(Key);
    Placement.Top = ReadSetting(Store, s.Top);
    Placement.Left = ReadSetting(Store, s.Left);
    // Crossed over on purpose, to match the stored names; WriteFormPlacement crosses them the same
    // way, and the two must change together.
    Placement.Height = ReadSetting(Store, s.Width);
    Placement.Width = ReadSetting(Store, s.Height);
}

bool WriteFormPlacement(SettingsStore& Store, const std::string& Key,
                        const TFormPlacement& Placement)
{
    const TPlacementSettings s(Key);
    // All four writes are tried before the results are combined, so one failure does not keep the
    // others from being stored.
    const bool top = WriteSetting(Store, s.Top, Placement.Top);
    const bool left = WriteSetting(Store, s.Left, Placement.Left);
    const bool width = WriteSetting(Store, s.Width, Placement.Height);
    const bool height = WriteSetting(Store, s.Height, Placement.Width);
    return top && left && width && height;
}

TPlacementAction ResolveFormPlacement(const TFormPlacement& Placement, int ScreenWidth,
                                      int ScreenHeight)
{
    TPlacementAction a;
    // A negative position, including the -1 of a value not stored, rules out resizing as well as
    // moving.
    if (Placement.Left < 0 || Placement.Top < 0) return a;
    if (Placement.Left < ScreenWidth && Placement.Top < ScreenHeight) {
        a.Move = true;
        a.Left = Placement.Left;
        a.Top = Placement.Top;
    }
    // Independent of the move: on a 1920 by 1080 screen, a window stored at Left 2000, Top 100
    // with size 2500 by 700 stays in place but is sized to 1920 by 700.
    if (Placement.Width > 0 && Placement.Height > 0) {
        a.Resize = true;
        // A screen size of 0 or below sets no limit, so the stored size is taken whole.
        a.Width = ScreenWidth > 0 ? std::min<int>(Placement.Width, ScreenWidth) : Placement.Width;
        a.Height =
            ScreenHeight > 0 ? std::min<int>(Placement.Height, ScreenHeight) : Placement.Height;
    }
    return a;
}

void DefaultDrawingLayout(TDrawingLayout& Layout)
{
    for (int i = 0; i < 9; ++i) {
        // Column 0 of the table is the width and column 1 the height, so the first drawing gets 6
        // by 5.
        Layout.Pairs[i].Width = kSettingDrawingSizes[i][0].Default;
        Layout.Pairs[i].Height = kSettingDrawingSizes[i][1].Default;
    }
}

void ReadDrawingLayout(const SettingsStore& Store, const std::string& Key, TDrawingLayout& Layout)
{
    DefaultDrawingLayout(Layout);
    for (int i = 0; i < 9; ++i) {
        for (int k = 0; k < 2; ++k) {
            TDecimalSetting s = kSettingDrawingSizes[i][k];
            s.Key = Key;
            double v = 0;
            // Leaving here keeps the sizes already read; this one and those after it stay at the
            // defaults set above.
            if (ReadSetting(Store, s, v) == SettingsRead::Failed) return;
            if (k == 0)
                Layout.Pairs[i].Width = v;
            else
                Layout.Pairs[i].Height = v;
        }
    }
}

bool WriteDrawingLayout(SettingsStore& Store, const std::string& Key, const TDrawingLayout& Layout)
{
    bool ok = true;
    for (int i = 0; i < 9; ++i) {
        for (int k = 0; k < 2; ++k) {
            TDecimalSetting s = kSettingDrawingSizes[i][k];
            s.Key = Key;
            // The write stands left of the && so that it still runs after an earlier failure; the
            // other way round, the first failure would skip the rest.
            ok = WriteSetting(Store, s, k == 0 ? Layout.Pairs[i].Width : Layout.Pairs[i].Height) &&
                 ok;
        }
    }
    return ok;
}

double ClampDrawingSize(double Size)
{
    // The test is negated because every comparison with NaN is false; a plain Size <
    // kMinDrawingSize would let NaN through.
    if (!(Size >= kMinDrawingSize)) return kMinDrawingSize; // NaN too
    return std::min(Size, kMaxDrawingSize);
}

void ClampDrawingLayout(TDrawingLayout& Layout)
{
    for (int i = 0; i < 9; ++i) {
        TDrawingSize& pair = Layout.Pairs[i];
        pair.Width = ClampDrawingSize(pair.Width);
        pair.Height = ClampDrawingSize(pair.Height);
    }
}
