#include "ui/platform/SlotGuard.h"

#include <string>

#include "model/text/MessageBox.h"

void ReportHandlerException(const char* What)
{
    try {
        TaskMessageDlg("Błąd programu.", What ? std::string(What) : std::string(), mkError, mbOK);
    } catch (...) {
        // The message box itself failed: nothing more can be shown.
    }
}
