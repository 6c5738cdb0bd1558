#pragma once
// A message box for tests: records every request and answers as told. Constructing it
// installs it; destroying it puts back the box installed before.
//
//   FakeMessageBox box;
//   box.Answer(mrNo);
//   ... code under test ...
//   EXPECT_EQ(box.Last().Instruction, "Błąd odczytu pliku.");
//
// Answers are used in order; with none left it answers Cancel, else No, else OK of the
// request's buttons. An answer that no shown button gives reaches the caller as mrCancel,
// like a window closed without a button.

#include <cstddef>
#include <deque>
#include <vector>

#include "model/text/MessageBox.h"

class FakeMessageBox final : public MessageBox {
public:
    FakeMessageBox();
    ~FakeMessageBox() override;
    FakeMessageBox(const FakeMessageBox&) = delete;
    FakeMessageBox& operator=(const FakeMessageBox&) = delete;

    void Answer(int Result) { answers_.push_back(Result); }

    int Show(const MessageRequest& Request) override;

    const std::vector<MessageRequest>& Requests() const { return requests_; }
    std::size_t Count() const { return requests_.size(); }
    const MessageRequest& Last() const { return requests_.back(); } // only when Count() > 0
    void Clear() { requests_.clear(); }

private:
    MessageBox* previous_;
    std::deque<int> answers_;
    std::vector<MessageRequest> requests_;
};
