#pragma once
// The font and word-processor library: the settings dialogs for the results pane's and
// the trace window's font, the drawing colours, the print settings and the word-processor
// export, and the hand-over of a finished RTF file to the word processor.
//
// ReroraLibrary is the library's interface, one method per entry. A dialog entry writes
// its values into the settings (key "Software\Brenlow") and returns true only when the
// user confirmed; cancel leaves every value as it was. Left and Top hold the dialog's
// position between calls: the caller starts them at -1, -1 and keeps them.
//   QtReroraLibrary      our own dialogs; Export2RTF opens the file in the desktop's
//                        word processor (QDesktopServices, never a shell).
//   MissingReroraLibrary the library is not there: every entry answers false.
// The program calls the library through the wrappers at the end, which show the
// "missing library" message when the library is not available.

#include <functional>
#include <string>

#include <QUrl>

class QWidget;
class SettingsStore;
struct TCommonColors;

// Whose font the font dialog edits: "FontName"/"FontSize" (results pane) or
// "FontName PW"/"FontSize PW" (trace window), section "Parametrs".
enum class TKstFont { Report, Trace };

class ReroraLibrary {
public:
    virtual ~ReroraLibrary() = default;
    // False when the library (or its entries) cannot be reached.
    virtual bool Available() const = 0;

    virtual bool ShowFontKST(QWidget* Owner, int& Left, int& Top, TKstFont Font) = 0;
    // Page: the page the dialog opens on (the wrappers pass the caller's page + 1 below 6,
    // else 0); section "Colors", one integer per slot's value name.
    virtual bool ShowColorKST(QWidget* Owner, int Page, int& Left, int& Top) = 0;
    // Section "Printing".
    virtual bool ShowPrintingKST(QWidget* Owner, int& Left, int& Top) = 0;
    // Section "Word".
    virtual bool ShowWordInsertKST(QWidget* Owner, int& Left, int& Top) = 0;
    // FileName: a closed RTF file, at most 255 characters.
    virtual bool Export2RTF(QWidget* Owner, const std::string& FileName) = 0;
};

class QtReroraLibrary final : public ReroraLibrary {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;
    // Store: where the dialogs read and write. Open: hands a file URL to the desktop
    // (QDesktopServices::openUrl unless a test gives its own).
    explicit QtReroraLibrary(SettingsStore& Store, UrlOpener Open = {});

    bool Available() const override { return true; }
    bool ShowFontKST(QWidget* Owner, int& Left, int& Top, TKstFont Font) override;
    bool ShowColorKST(QWidget* Owner, int Page, int& Left, int& Top) override;
    bool ShowPrintingKST(QWidget* Owner, int& Left, int& Top) override;
    bool ShowWordInsertKST(QWidget* Owner, int& Left, int& Top) override;
    bool Export2RTF(QWidget* Owner, const std::string& FileName) override;

private:
    SettingsStore& store_;
    UrlOpener open_;
};

class MissingReroraLibrary final : public ReroraLibrary {
public:
    bool Available() const override { return false; }
    bool ShowFontKST(QWidget*, int&, int&, TKstFont) override { return false; }
    bool ShowColorKST(QWidget*, int, int&, int&) override { return false; }
    bool ShowPrintingKST(QWidget*, int&, int&) override { return false; }
    bool ShowWordInsertKST(QWidget*, int&, int&) override { return false; }
    bool Export2RTF(QWidget*, const std::string&) override { return false; }
};

// A dialog position held by its caller between calls, (-1, -1) at first.
struct TDialogPos {
    int X = -1;
    int Y = -1;
};

// The wrappers. A missing library shows the warning "Nie można uruchomić tej funkcji!" /
// "Nie znaleziono biblioteki Rerora.dll. Proszę skontaktować się z dystrybutorem
// programu!" and returns false. On true the caller reads the settings again.
bool ShowFontDlg(ReroraLibrary& Lib, QWidget* Owner, TDialogPos& Pos,
                 TKstFont Font = TKstFont::Report);
// Page: the caller's page (the main window's is 2). LibDir: the program's folder, named in
// the message. On true Colors holds the colours read back from Store.
bool ShowColorSettings(ReroraLibrary& Lib, const SettingsStore& Store, QWidget* Owner, int Page,
                       const std::string& LibDir, TDialogPos& Pos, TCommonColors& Colors);
bool ShowPrintingSettings(ReroraLibrary& Lib, QWidget* Owner, TDialogPos& Pos);
bool ShowWordInsertSettings(ReroraLibrary& Lib, QWidget* Owner, TDialogPos& Pos);
bool ExportRtfToEditor(ReroraLibrary& Lib, QWidget* Owner, const std::string& FileName);
