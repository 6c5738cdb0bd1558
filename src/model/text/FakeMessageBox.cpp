/*
 * Keeps the box it replaces and puts it back on destruction, so nested instances must be destroyed
 * in reverse order; Show records a request before choosing its answer.
 */
#include "model/text/FakeMessageBox.h"

FakeMessageBox::FakeMessageBox() : previous_(InstallMessageBox(this)) {}

FakeMessageBox::~FakeMessageBox() { InstallMessageBox(previous_); }

int FakeMessageBox::Show(const MessageRequest& Request)
{
    requests_.push_back(Request);
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    const unsigned buttons = EffectiveButtons(Request.Buttons);
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return mrOk;
}
