/*
 * Turns RTF text back into styled UTF-8 runs so that tests can compare what a reader would see.
 * The constructor parses the whole input in one pass: an opening brace copies the current style
 * onto a stack, a closing one drops it, and control words change the top entry. Characters go
 * through one place that either discards them, extends the last run or starts a new one when the
 * style changes. Malformed input such as unbalanced braces throws std::runtime_error, which fails
 * the test that uses it.
 */
#pragma once
// A reader of the RTF subset that MarkupToRtf and the prologue write, for round trips:
// groups, \b \ul \f1 (Symbol) \f2 \sub \super \plain, \tab \line \par, \'xx, \uN with its
// fallback skipped, and the escapes \\ \{ \}. Font and colour tables are skipped.

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/record/Cp1250.h"
#include "model/text/SymbolFont.h"

// A stretch of text in one style. Neighbouring groups of equal style end up in the same run, so
// the number of runs can be smaller than the number of groups.
struct RtfRun {
    std::string text; // UTF-8
    bool bold = false, underline = false, symbol = false, sub = false, super = false;
};

class RtfReader {
public:
    explicit RtfReader(std::string rtf) : rtf_(std::move(rtf)) { Parse(); }

    const std::vector<RtfRun>& Runs() const { return runs_; }
    std::string Text() const
    {
        std::string t;
        for (const auto& r : runs_) t += r.text;
        return t;
    }

private:
    // The style in force inside one group. Copying it at "{" and dropping it at "}" makes a style
    // end with its group.
    struct State {
        bool bold = false, underline = false, symbol = false, sub = false, super = false;
        // Set inside the font and colour tables, whose text is not part of the document.
        bool skip = false;
    };

    void Emit(char32_t cp)
    {
        const State& s = stack_.back();
        if (s.skip) return;
        if (runs_.empty() || runs_.back().bold != s.bold || runs_.back().underline != s.underline ||
            runs_.back().symbol != s.symbol || runs_.back().sub != s.sub ||
            runs_.back().super != s.super)
            runs_.push_back(RtfRun{"", s.bold, s.underline, s.symbol, s.sub, s.super});
        AppendUtf8(runs_.back().text, cp);
    }
    void EmitCode(unsigned char b)
    {
        Emit(stack_.back().symbol ? SymbolToUnicode(b) : Cp1250ToUnicode(b));
    }

    // Skips the fallback of a \uN: one character, escape or control word.
    void SkipFallback(std::size_t& i)
    {
        if (i >= rtf_.size()) return;
        if (rtf_[i] != '\\') {
            ++i;
            return;
        }
        if (i + 1 < rtf_.size() && rtf_[i + 1] == '\'') {
            // Backslash, quote and two hex digits: four characters.
            i += 4;
            return;
        }
        if (i + 1 < rtf_.size() && !std::isalpha(static_cast<unsigned char>(rtf_[i + 1]))) {
            i += 2;
            return;
        }
        throw std::runtime_error("control word as \\u fallback");
    }

    void Parse()
    {
        // The base state below all groups. It has to stay on the stack, which is why a "}" with
        // fewer than two entries is an error and exactly one must be left at the end.
        stack_.push_back(State{});
        std::size_t i = 0;
        while (i < rtf_.size()) {
            const char c = rtf_[i];
            if (c == '{') {
                stack_.push_back(stack_.back());
                ++i;
            } else if (c == '}') {
                if (stack_.size() < 2) throw std::runtime_error("unbalanced }");
                stack_.pop_back();
                ++i;
            } else if (c == '\r' || c == '\n') {
                // Raw line ends in RTF are only layout of the source. Line breaks of the text come
                // from \line and \par.
                ++i;
            } else if (c != '\\') {
                EmitCode(static_cast<unsigned char>(c));
                ++i;
            } else {
                ++i;
                if (i >= rtf_.size()) throw std::runtime_error("trailing backslash");
                const char d = rtf_[i];
                if (d == '\\' || d == '{' || d == '}') {
                    EmitCode(static_cast<unsigned char>(d));
                    ++i;
                } else if (d == '\'') {
                    // The cursor is on the quote, so the two hex digits start one further: \'b3
                    // gives 0xB3, which is ł in Windows-1250.
                    EmitCode(
                        static_cast<unsigned char>(std::stoi(rtf_.substr(i + 1, 2), nullptr, 16)));
                    i += 3;
                } else if (std::isalpha(static_cast<unsigned char>(d))) {
                    std::string word;
                    while (i < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i])))
                        word += rtf_[i++];
                    std::string num;
                    // A minus sign is taken only as the first character of the number; after it
                    // only digits continue.
                    if (i < rtf_.size() &&
                        (rtf_[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[i]))))
                        do num += rtf_[i++];
                        while (i < rtf_.size() &&
                               std::isdigit(static_cast<unsigned char>(rtf_[i])));
                    // Just one blank belongs to the control word. A second one is text, as in
                    // "{\f2  text}", which reads as " text".
                    if (i < rtf_.size() && rtf_[i] == ' ') ++i; // the delimiter
                    Control(word, num, i);
                } else {
                    throw std::runtime_error(std::string("unknown control symbol ") + d);
                }
            }
        }
        if (stack_.size() != 1) throw std::runtime_error("unbalanced {");
    }

    void Control(const std::string& word, const std::string& num, std::size_t& i)
    {
        State& s = stack_.back();
        if (word == "b")
            s.bold = num != "0";
        else if (word == "ul")
            s.underline = num != "0";
        else if (word == "ulnone")
            s.underline = false;
        else if (word == "f")
            s.symbol = num == "1";
        else if (word == "sub") {
            s.sub = true;
            s.super = false;
        } else if (word == "super") {
            s.super = true;
            s.sub = false;
        } else if (word == "nosupersub")
            s.sub = s.super = false;
        else if (word == "plain") {
            // \plain resets the style only. Losing the skip flag here would let the rest of a
            // table into the text.
            const bool skip = s.skip;
            s = State{};
            s.skip = skip;
        } else if (word == "tab")
            Emit('\t');
        else if (word == "line" || word == "par")
            Emit('\n');
        else if (word == "fonttbl" || word == "colortbl")
            s.skip = true;
        else if (word == "u") {
            // RTF writes the code as a signed 16-bit number: -10179 + 65536 = 55357, which is
            // 0xD83D.
            int n = std::stoi(num);
            if (n < 0) n += 0x10000;
            SkipFallback(i);
            if (n >= 0xD800 && n < 0xDC00) {
                high_ = static_cast<char32_t>(n);
            } else if (n >= 0xDC00 && n < 0xE000) {
                // For 😀 the halves are 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                Emit(0x10000 + ((high_ - 0xD800) << 10) + (static_cast<char32_t>(n) - 0xDC00));
            } else {
                Emit(static_cast<char32_t>(n));
            }
        }
        // Anything else (\rtf1, \ansi, \fs20, \cf0, ...) carries no text.
    }

    std::string rtf_;
    std::vector<State> stack_;
    std::vector<RtfRun> runs_;
    char32_t high_ = 0;
};
