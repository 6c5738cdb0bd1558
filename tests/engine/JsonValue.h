/*
 * Parses JSON text by recursive descent into a tree of JsonValue nodes that tests read by member
 * name or index. Parse makes one reader, whose position moves forward through the text while Value
 * picks a branch by the next character and calls Members or Elements, which call Value again for
 * what they contain. Each routine starts at its first character and stops just after its last, and
 * the callers skip the white space between. The first error throws, so no partial tree is
 * returned.
 */
#pragma once
// A strict JSON reader for the tests of lumora-calc: the whole text must be one value as
// RFC 8259 writes it (no trailing commas, no NaN, no duplicate keys); anything else
// throws std::runtime_error naming the offset.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Kind tells which field holds the value; in a parsed tree the others keep their defaults, so
// reading the wrong one gives false, 0 or empty and not an error.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object } Kind = Type::Null;
    bool Bool = false;
    double Number = 0;
    std::string String;
    std::vector<JsonValue> Array;
    std::map<std::string, JsonValue> Object;

    bool IsNull() const { return Kind == Type::Null; }
    // Member Key of an object; throws when there is none.
    const JsonValue& operator[](const std::string& Key) const
    {
        const auto it = Object.find(Key);
        // The kind is tested before the iterator is used, so a lookup in a number or an array
        // throws the same error as a missing member.
        if (Kind != Type::Object || it == Object.end())
            throw std::runtime_error("no member \"" + Key + "\"");
        return it->second;
    }
    // Throws std::out_of_range past the end, and also for a parsed value that is no array, since
    // its Array is empty.
    const JsonValue& operator[](std::size_t I) const { return Array.at(I); }
    bool Has(const std::string& Key) const { return Object.count(Key) != 0; }
};

class JsonReader {
public:
    // The strings are copied into the tree, so the result may outlive Text.
    static JsonValue Parse(std::string_view Text)
    {
        JsonReader r(Text);
        r.Space();
        JsonValue v = r.Value(0);
        r.Space();
        if (r.pos_ != Text.size()) r.Fail("text after the value");
        return v;
    }

private:
    explicit JsonReader(std::string_view T) : t_(T) {}

    // The offset is where reading stands, in bytes, which can be just after the offending
    // character.
    [[noreturn]] void Fail(const std::string& What) const
    {
        throw std::runtime_error("JSON at " + std::to_string(pos_) + ": " + What);
    }
    bool End() const { return pos_ >= t_.size(); }
    // '\0' stands for the end of the text. No branch accepts it, so input that is cut short fails
    // in the ordinary checks.
    char Peek() const { return End() ? '\0' : t_[pos_]; }
    void Expect(char C)
    {
        if (Peek() != C) Fail(std::string("expected '") + C + "'");
        ++pos_;
    }
    void Space()
    {
        while (!End() &&
               (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\n' || t_[pos_] == '\r'))
            ++pos_;
    }
    void Word(std::string_view W)
    {
        // Near the end substr returns fewer characters, so a truncated word compares unequal.
        // Letters after the word, as in "truex", are left for the caller to reject.
        if (t_.substr(pos_, W.size()) != W) Fail("bad literal");
        pos_ += W.size();
    }

    JsonValue Value(int Depth)
    {
        // Limits the recursion and so the stack use. The outermost value has depth 0, so 65 nested
        // arrays pass and the 66th fails.
        if (Depth > 64) Fail("nested too deep");
        JsonValue v;
        switch (Peek()) {
        case '{':
            Members(v, Depth);
            break;
        case '[':
            Elements(v, Depth);
            break;
        case '"':
            v.Kind = JsonValue::Type::String;
            v.String = Str();
            break;
        case 't':
            Word("true");
            v.Kind = JsonValue::Type::Bool;
            v.Bool = true;
            break;
        case 'f':
            Word("false");
            v.Kind = JsonValue::Type::Bool;
            break;
        case 'n':
            Word("null");
            break;
        // Anything else is tried as a number, so NaN or a stray bracket ends as "bad number".
        default:
            v.Kind = JsonValue::Type::Number;
            v.Number = Num();
            break;
        }
        return v;
    }

    void Members(JsonValue& V, int Depth)
    {
        V.Kind = JsonValue::Type::Object;
        Expect('{');
        Space();
        if (Peek() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            Space();
            const std::string key = Str();
            Space();
            Expect(':');
            Space();
            // The value is parsed before emplace can refuse the key, so the offset reported for a
            // duplicate lies after its second value.
            if (!V.Object.emplace(key, Value(Depth + 1)).second) Fail("duplicate key " + key);
            Space();
            if (Peek() == ',') {
                ++pos_;
                // After a comma the loop demands another key, which is what rejects a trailing
                // comma; in Elements the call of Value does the same.
                continue;
            }
            Expect('}');
            return;
        }
    }

    void Elements(JsonValue& V, int Depth)
    {
        V.Kind = JsonValue::Type::Array;
        Expect('[');
        Space();
        if (Peek() == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            Space();
            V.Array.push_back(Value(Depth + 1));
            Space();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect(']');
            return;
        }
    }

    unsigned Hex4()
    {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
            const char c = Peek();
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                Fail("bad \\u escape");
        }
        return v;
    }

    // Writes the code point as UTF-8, one to four bytes by its size: U+0142 becomes C5 82, from
    // 0xC0 | 5 and 0x80 | 2.
    static void Append(std::string& S, std::uint32_t Cp)
    {
        if (Cp < 0x80)
            S += char(Cp);
        else if (Cp < 0x800) {
            S += char(0xC0 | (Cp >> 6));
            S += char(0x80 | (Cp & 0x3F));
        } else if (Cp < 0x10000) {
            S += char(0xE0 | (Cp >> 12));
            S += char(0x80 | ((Cp >> 6) & 0x3F));
            S += char(0x80 | (Cp & 0x3F));
        } else {
            S += char(0xF0 | (Cp >> 18));
            S += char(0x80 | ((Cp >> 12) & 0x3F));
            S += char(0x80 | ((Cp >> 6) & 0x3F));
            S += char(0x80 | (Cp & 0x3F));
        }
    }

    std::string Str()
    {
        Expect('"');
        std::string s;
        for (;;) {
            if (End()) Fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(t_[pos_++]);
            if (c == '"') return s;
            // Raw control characters must be escaped in JSON. The byte was made unsigned first, so
            // UTF-8 bytes from 0x80 up do not count as negative and are copied as they are.
            if (c < 0x20) Fail("control character in a string");
            if (c != '\\') {
                s += char(c);
                continue;
            }
            const char e = t_[pos_++];
            switch (e) {
            case '"':
                s += '"';
                break;
            case '\\':
                s += '\\';
                break;
            case '/':
                s += '/';
                break;
            case 'b':
                s += '\b';
                break;
            case 'f':
                s += '\f';
                break;
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case 'u': {
                std::uint32_t cp = Hex4();
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate must be followed at once by a low one. D83D DE00 gives
                    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one character of four bytes.
                    Word("\\u");
                    const std::uint32_t lo = Hex4();
                    if (lo < 0xDC00 || lo > 0xDFFF) Fail("lone surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Fail("lone surrogate");
                }
                Append(s, cp);
                break;
            }
            default:
                Fail("bad escape");
            }
        }
    }

    double Num()
    {
        const std::size_t start = pos_;
        // Moves past a run of digits and tells whether there was at least one, so "1." and "1e"
        // fail.
        auto digits = [&] {
            const std::size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
            return pos_ > from;
        };
        if (Peek() == '-') ++pos_;
        // A leading zero stands alone: in "01" the number ends after the 0, and the 1 makes the
        // caller fail.
        if (Peek() == '0')
            ++pos_;
        else if (!digits())
            Fail("bad number");
        if (Peek() == '.') {
            ++pos_;
            if (!digits()) Fail("bad fraction");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!digits()) Fail("bad exponent");
        }
        // strtod, not stod: a subnormal number is a number, not an error.
        return std::strtod(std::string(t_.substr(start, pos_ - start)).c_str(), nullptr);
    }

    std::string_view t_;
    std::size_t pos_ = 0;
};
