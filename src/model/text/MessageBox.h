#pragma once
// The one message box of the program: every message, warning, error and question goes
// through it. The engine asks through the MessageBox port; the program installs its
// window (platform/QtMessageBox.h) at start, tests install FakeMessageBox.
//
// Results are the usual modal results, never 0: a window closed without a button (its
// close box, or Escape where no button answers it) gives mrCancel, also when the set has
// no Cancel button.

#include <array>
#include <string>

// Kinds: the title of the window and its icon.
constexpr unsigned char mkWarning = 0;      // "Ostrzeżenie"
constexpr unsigned char mkError = 1;        // "Uwaga błąd!"
constexpr unsigned char mkInformation = 2;  // "Informacja"
constexpr unsigned char mkConfirmation = 3; // "Zatwierdzenie"
constexpr unsigned char mkCustom = 4;       // no title (the program's name), no icon

// Buttons, a set of bits; windows show them left to right in this order.
constexpr unsigned mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32,
                   mbIgnore = 64, mbAll = 128, mbHelp = 256;
constexpr unsigned mbYesNo = mbYes | mbNo;
constexpr unsigned mbYesNoCancel = mbYes | mbNo | mbCancel;

constexpr int mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
              mrAll = 8;

struct MessageButton {
    unsigned Bit;
    const char* Caption; // Polish, "&" before the mnemonic letter
    int Result;
};

// The nine buttons in window order: "&Tak" 6, "&Nie" 7, "&OK" 1, "&Anuluj" 2, "&Przerwij" 3,
// "Powtó&rz" 4, "&Ignoruj" 5, "&Wszytko" 8, "P&omoc" (Help, never shown: it answers nothing).
const std::array<MessageButton, 9>& MessageButtons();

// The buttons a window shows for a set: Help left out; OK when nothing else is left.
unsigned EffectiveButtons(unsigned Buttons);

// The title of a kind; "" for mkCustom and unknown kinds.
std::string MessageKindTitle(unsigned char Kind);

struct MessageRequest {
    std::string Instruction; // the headline
    std::string Content;     // may be empty
    unsigned char Kind = mkInformation;
    unsigned Buttons = mbOK;
    int HelpCtx = 0;
    int X = -1, Y = -1; // window position; a negative value keeps it centred on that axis
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows the request modally and returns the result of the button pressed.
    virtual int Show(const MessageRequest& Request) = 0;
};

// Installs Box for all later messages and returns the one installed before. nullptr puts
// back the built-in stand-in, which writes the message to stderr and answers Cancel, else
// No, else OK (for programs and tests that install nothing).
MessageBox* InstallMessageBox(MessageBox* Box);

// The message box: Content has its CR and LF removed (its lines run together), as the
// system's task dialog shows it. Returns a result of a shown button, else mrCancel.
int TaskMessageDlg(const std::string& Instruction, const std::string& Content, unsigned char Kind,
                   unsigned Buttons, int HelpCtx = 0);

// The single-text window, centred; Text keeps its line breaks.
int MessageDlg3(const std::string& Text, unsigned char Kind, unsigned Buttons, int HelpCtx = 0);
// The same at X, Y (a negative value keeps the centred position of that axis).
int MessageDlgPos3(const std::string& Text, unsigned char Kind, unsigned Buttons, int HelpCtx,
                   int X, int Y);

// True: messages use the instruction-and-content form of the task dialog.
bool IsVistaOrLater();

// Asks whether to save the changed project ("" stands for "Nowy Projekt"): mrYes, mrNo or
// mrCancel (also when the window is closed).
int AskSaveChanges(const std::string& ProjectName);
