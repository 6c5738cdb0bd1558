#pragma once
// The calculation trace: the text lines a calculation writes, step by step, for the
// trace window. Plain lines, no markup.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CalcTrace {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    std::size_t Count() const { return lines_.size(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& operator[](std::size_t i) const { return lines_[i]; }

private:
    std::vector<std::string> lines_;
};
