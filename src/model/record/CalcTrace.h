#pragma once
// The calculation trace: the text lines a calculation writes, step by step, for the
// trace window. Plain lines, no markup.
//
// A trace is active by default. An inactive one keeps only the outcome lines (AddOutcome:
// the error line of a failed calculation and its reason, which the results pane shows),
// and the calculations skip formatting the rest: a caller that nobody reads the trace of
// (the main window while its trace window is closed) switches it off with
// SetActive(false) and calculates again with it on when a reader asks.

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CalcTrace {
public:
    void SetActive(bool On) { active_ = On; }
    bool Active() const { return active_; }

    void Add(std::string line)
    {
        if (active_) lines_.push_back(std::move(line));
    }
    // The line Make gives, made only when the trace is active.
    template <class F>
    requires std::invocable<F&>
    void Add(F&& Make)
    {
        if (active_) lines_.push_back(std::string(Make()));
    }
    // A line kept whether the trace is active or not.
    void AddOutcome(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    std::size_t Count() const { return lines_.size(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& operator[](std::size_t i) const { return lines_[i]; }

private:
    std::vector<std::string> lines_;
    bool active_ = true;
};
