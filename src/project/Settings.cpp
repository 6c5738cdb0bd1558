#include "project/Settings.h"

#include <algorithm>

#include "model/text/NumberFormat.h"

namespace {

std::string ReadParam(const SettingsStore& Store, std::string_view Name,
                      const std::string& Default) {
    return ReadSettingString(Store, kBrenlowKey, kParamsSection, Name, Default);
}

int ReadParamInRange(const SettingsStore& Store, std::string_view Name, int Default, int Min,
                     int Max) {
    const int v = ReadSettingInteger(Store, kBrenlowKey, kParamsSection, Name, Default);
    return v < Min || v > Max ? Default : v;
}

std::string ReadFontName(const SettingsStore& Store, std::string_view Name,
                         const std::string& Default) {
    std::string v = ReadParam(Store, Name, Default);
    return v.empty() ? Default : v;
}

constexpr double kDefaultWidth[9] = {6, 8, 10, 14, 10, 10, 6, 10, 6};
constexpr double kDefaultHeight[9] = {5, 5, 7, 7, 6, 4, 5, 6, 6};

std::string DrawingValueName(int Pair, bool Height) {
    return "Rys" + std::to_string(Pair) + (Height ? " Y" : " X");
}

}  // namespace

void ReadCommonParams(const SettingsStore& Store, const std::string& ProgramDir,
                      TCommonParams& Params) {
    const TCommonParams d;
    Params.DefaultName = ReadParam(Store, "DefaultName", "");
    Params.Directory = ReadParam(Store, "Directory", ProgramDir);
    Params.OpenDirTyp = ReadOpenDirTyp(Store);
    ReadReportFont(Store, Params.FontName, Params.FontSize);
    ReadTraceFont(Store, Params.FontNamePW, Params.FontSizePW);
    Params.UserBackgroundCellColor = ReadSettingBool(Store, kBrenlowKey, kParamsSection,
                                                     "UserBackgroundCellColor",
                                                     d.UserBackgroundCellColor);
    Params.BackgroundCellColor = static_cast<std::uint32_t>(
        ReadParamInRange(Store, "BackgroundCellColor", static_cast<int>(d.BackgroundCellColor),
                         0, 0xFFFFFF));
}

int ReadOpenDirTyp(const SettingsStore& Store) {
    return ReadParamInRange(Store, "OpenDirTyp", 0, 0, 2);
}

void ReadLastDirectory(const SettingsStore& Store, const std::string& Default, std::string& Dir) {
    Dir = ReadParam(Store, "LastUsedDirectory", Default);
}

bool WriteLastDirectory(SettingsStore& Store, const std::string& Text) {
    if (Text.empty()) return true;
    return WriteSettingString(Store, kBrenlowKey, kParamsSection, "LastUsedDirectory", Text);
}

void StoreLastDirectory(SettingsStore& Store, const std::string& FileName) {
    if (ReadOpenDirTyp(Store) == 0) WriteLastDirectory(Store, FileName);
}

std::string DialogStartDirectory(const SettingsStore& Store, const std::string& Default) {
    if (ReadOpenDirTyp(Store) != 0) return {};
    std::string last;
    ReadLastDirectory(Store, Default, last);
    const std::size_t slash = last.rfind('/');
    if (slash == std::string::npos) return Default;
    return last.substr(0, slash + 1);
}

void ReadDefaultName(const SettingsStore& Store, std::string& Name) {
    Name = ReadParam(Store, "DefaultName", "");
}

void ReadReportFont(const SettingsStore& Store, std::string& FontName, int& FontSize) {
    const TCommonParams d;
    FontName = ReadFontName(Store, "FontName", d.FontName);
    FontSize = ReadParamInRange(Store, "FontSize", d.FontSize, kMinFontSize, kMaxFontSize);
}

void ReadTraceFont(const SettingsStore& Store, std::string& FontName, int& FontSize) {
    const TCommonParams d;
    FontName = ReadFontName(Store, "FontName PW", d.FontNamePW);
    FontSize = ReadParamInRange(Store, "FontSize PW", d.FontSizePW, kMinFontSize, kMaxFontSize);
}

bool WriteReportFont(SettingsStore& Store, const std::string& FontName, int FontSize) {
    return WriteSettingString(Store, kBrenlowKey, kParamsSection, "FontName", FontName) &&
           WriteSettingInteger(Store, kBrenlowKey, kParamsSection, "FontSize", FontSize);
}

bool WriteTraceFont(SettingsStore& Store, const std::string& FontName, int FontSize) {
    return WriteSettingString(Store, kBrenlowKey, kParamsSection, "FontName PW", FontName) &&
           WriteSettingInteger(Store, kBrenlowKey, kParamsSection, "FontSize PW", FontSize);
}

std::uint32_t GetCellBackgroundColor(const SettingsStore& Store, std::uint32_t SystemWindowColor) {
    TCommonParams p;
    ReadCommonParams(Store, "", p);
    return p.UserBackgroundCellColor ? p.BackgroundCellColor : SystemWindowColor;
}

void ReadFormPlacement(const SettingsStore& Store, const std::string& Key,
                       TFormPlacement& Placement) {
    auto read = [&](const char* suffix) {
        return ReadSettingInteger(Store, kBrenlowKey, kParamsSection, Key + suffix, -1);
    };
    Placement.Top = read(" Top");
    Placement.Left = read(" Left");
    Placement.Height = read(" Width");
    Placement.Width = read(" Height");
}

bool WriteFormPlacement(SettingsStore& Store, const std::string& Key,
                        const TFormPlacement& Placement) {
    auto write = [&](const char* suffix, int v) {
        return WriteSettingInteger(Store, kBrenlowKey, kParamsSection, Key + suffix, v);
    };
    const bool top = write(" Top", Placement.Top);
    const bool left = write(" Left", Placement.Left);
    const bool width = write(" Width", Placement.Height);
    const bool height = write(" Height", Placement.Width);
    return top && left && width && height;
}

TPlacementAction ResolveFormPlacement(const TFormPlacement& Placement, int ScreenWidth,
                                      int ScreenHeight) {
    TPlacementAction a;
    if (Placement.Left < 0 || Placement.Top < 0) return a;
    if (Placement.Left < ScreenWidth && Placement.Top < ScreenHeight) {
        a.Move = true;
        a.Left = Placement.Left;
        a.Top = Placement.Top;
    }
    if (Placement.Width > 0 && Placement.Height > 0) {
        a.Resize = true;
        a.Width = ScreenWidth > 0 ? std::min<int>(Placement.Width, ScreenWidth) : Placement.Width;
        a.Height =
            ScreenHeight > 0 ? std::min<int>(Placement.Height, ScreenHeight) : Placement.Height;
    }
    return a;
}

void DefaultDrawingLayout(TDrawingLayout& Layout) {
    for (int i = 0; i < 9; ++i) {
        Layout.Pairs[i].Width = kDefaultWidth[i];
        Layout.Pairs[i].Height = kDefaultHeight[i];
    }
}

void ReadDrawingLayout(const SettingsStore& Store, const std::string& Key, TDrawingLayout& Layout) {
    DefaultDrawingLayout(Layout);
    for (int i = 0; i < 9; ++i) {
        for (bool height : {false, true}) {
            Unaligned<double>& value = height ? Layout.Pairs[i].Height : Layout.Pairs[i].Width;
            std::string text;
            const SettingsRead r =
                Store.Read(Key, kAdvancedSection, DrawingValueName(i + 1, height), text);
            if (r == SettingsRead::Failed) return;
            if (r == SettingsRead::Missing) text = FormatFloat("0.0", value);
            value = StrToFloatDef0(text);
        }
    }
}

bool WriteDrawingLayout(SettingsStore& Store, const std::string& Key, const TDrawingLayout& Layout) {
    bool ok = true;
    for (int i = 0; i < 9; ++i) {
        const TDrawingSize& pair = Layout.Pairs[i];
        ok = Store.Write(Key, kAdvancedSection, DrawingValueName(i + 1, false),
                         FormatFloat("0.0", pair.Width)) && ok;
        ok = Store.Write(Key, kAdvancedSection, DrawingValueName(i + 1, true),
                         FormatFloat("0.0", pair.Height)) && ok;
    }
    return ok;
}

double ClampDrawingSize(double Size) {
    if (!(Size >= kMinDrawingSize)) return kMinDrawingSize;  // NaN too
    return std::min(Size, kMaxDrawingSize);
}

void ClampDrawingLayout(TDrawingLayout& Layout) {
    for (int i = 0; i < 9; ++i) {
        TDrawingSize& pair = Layout.Pairs[i];
        pair.Width = ClampDrawingSize(pair.Width);
        pair.Height = ClampDrawingSize(pair.Height);
    }
}
