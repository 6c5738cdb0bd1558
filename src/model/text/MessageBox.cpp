/*
 * Builds message requests and sends them to whichever box is installed, then checks the answer
 * against the buttons that were shown. TaskMessageDlg and MessageDlgPos3 each fill a
 * MessageRequest and hand it to Ask; MessageDlg3 and AskSaveChanges go through those two. The
 * current box is one global pointer that starts at a stderr fallback, so a message can be asked
 * before anything is installed.
 */
#include "model/text/MessageBox.h"

#include <algorithm>
#include <iostream>

namespace {

class StderrMessageBox final : public MessageBox {
public:
    int Show(const MessageRequest& Request) override
    {
        std::cerr << "[" << MessageKindTitle(Request.Kind) << "] " << Request.Instruction;
        if (!Request.Content.empty()) std::cerr << " " << Request.Content;
        std::cerr << "\n";
        const unsigned buttons = EffectiveButtons(Request.Buttons);
        if (buttons & mbCancel) return mrCancel;
        if (buttons & mbNo) return mrNo;
        if (buttons & mbOK) return mrOk;
        // Reached by sets without Cancel, No or OK; the first match in table order wins, so Retry
        // with Ignore gives mrRetry.
        for (const auto& b : MessageButtons())
            if (buttons & b.Bit) return b.Result;
        return mrCancel;
    }
};

StderrMessageBox g_stderrBox;
// Not owned and never null. Whoever installs a box must install another before destroying it.
MessageBox* g_box = &g_stderrBox;

// A result the shown buttons can give, else Cancel (a window closed without a button).
int CheckedResult(int Result, unsigned Buttons)
{
    // The check uses the same effective set as the windows: an empty set accepts mrOk, while mrOk
    // for a Yes/No question becomes mrCancel. Help's result 0 can never pass, since its bit is
    // masked out.
    const unsigned shown = EffectiveButtons(Buttons);
    for (const auto& b : MessageButtons())
        if ((shown & b.Bit) && b.Result == Result) return Result;
    return mrCancel;
}

int Ask(const MessageRequest& Request)
{
    return CheckedResult(g_box->Show(Request), Request.Buttons);
}

} // namespace

const std::array<MessageButton, 9>& MessageButtons()
{
    static const std::array<MessageButton, 9> kButtons = {{
        {mbYes, "&Tak", mrYes},
        {mbNo, "&Nie", mrNo},
        {mbOK, "&OK", mrOk},
        {mbCancel, "&Anuluj", mrCancel},
        {mbAbort, "&Przerwij", mrAbort},
        {mbRetry, "Powtó&rz", mrRetry},
        {mbIgnore, "&Ignoruj", mrIgnore},
        {mbAll, "&Wszytko", mrAll},
        {mbHelp, "P&omoc", 0},
    }};
    return kButtons;
}

unsigned EffectiveButtons(unsigned Buttons)
{
    // Masks out Help and unknown bits, so mbHelp alone or 0 falls back to OK and there is always a
    // button to press.
    const unsigned shown =
        Buttons & (mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll);
    return shown != 0 ? shown : mbOK;
}

std::string MessageKindTitle(unsigned char Kind)
{
    switch (Kind) {
    case mkWarning:
        return "Ostrzeżenie";
    case mkError:
        return "Uwaga błąd!";
    case mkInformation:
        return "Informacja";
    case mkConfirmation:
        return "Zatwierdzenie";
    default:
        return "";
    }
}

MessageBox* InstallMessageBox(MessageBox* Box)
{
    // The fallback is reported as nullptr, which this function also takes to mean the fallback, so
    // passing the returned value back in restores the former state in either case.
    MessageBox* previous = g_box == &g_stderrBox ? nullptr : g_box;
    g_box = Box != nullptr ? Box : &g_stderrBox;
    return previous;
}

int TaskMessageDlg(const std::string& Instruction, const std::string& Content, unsigned char Kind,
                   unsigned Buttons, int HelpCtx)
{
    MessageRequest request;
    request.Instruction = Instruction;
    request.Content = Content;
    // The breaks are dropped, not replaced by spaces: "a\nb" becomes "ab". Instruction is left as
    // it is.
    std::erase_if(request.Content, [](char c) { return c == '\r' || c == '\n'; });
    request.Kind = Kind;
    request.Buttons = Buttons;
    request.HelpCtx = HelpCtx;
    return Ask(request);
}

int MessageDlg3(const std::string& Text, unsigned char Kind, unsigned Buttons, int HelpCtx)
{
    return MessageDlgPos3(Text, Kind, Buttons, HelpCtx, -1, -1);
}

int MessageDlgPos3(const std::string& Text, unsigned char Kind, unsigned Buttons, int HelpCtx,
                   int X, int Y)
{
    MessageRequest request;
    request.Instruction = Text;
    request.Kind = Kind;
    request.Buttons = Buttons;
    request.HelpCtx = HelpCtx;
    request.X = X;
    request.Y = Y;
    return Ask(request);
}

bool IsVistaOrLater() { return true; }

int AskSaveChanges(const std::string& ProjectName)
{
    const std::string name = ProjectName.empty() ? "Nowy Projekt" : ProjectName;
    // Every system the program runs on has the task dialog (IsVistaOrLater).
    const int result = TaskMessageDlg("Zapisać zmiany w projekcie?",
                                      "Dane w projekcie - " + name + " - zostały zmienione.",
                                      mkConfirmation, mbYesNoCancel);
    return result == mrYes || result == mrNo ? result : mrCancel;
}
