// Recursive descent over the JSON grammar, with a depth limit so that no input can exhaust the
// stack.
#include "cli/json.h"

#include "model/unicode.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quarnasc {
namespace {

constexpr int MaxDepth = 64;

class Parser {
  public:
    Parser(std::string_view text, JsonError& error) : text_(text), error_(error) {}

    std::optional<JsonValue> document() {
        JsonValue value;
        skipSpace();
        if (!parseValue(value, 0)) {
            return std::nullopt;
        }
        skipSpace();
        if (at_ != text_.size()) {
            return fail("garbage at the end of the document");
        }
        return value;
    }

  private:
    std::nullopt_t fail(const char* message) {
        error_.offset = at_;
        error_.message = message;
        return std::nullopt;
    }

    bool failed(const char* message) {
        fail(message);
        return false;
    }

    void skipSpace() {
        while (at_ < text_.size() && std::strchr(" \t\r\n", text_[at_]) != nullptr &&
               text_[at_] != '\0') {
            ++at_;
        }
    }

    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return failed("illegal value");
        }
        at_ += word.size();
        return true;
    }

    bool parseValue(JsonValue& value, int depth) {
        if (depth > MaxDepth) {
            return failed("too deeply nested");
        }
        if (at_ >= text_.size()) {
            return failed("unexpected end of the document");
        }
        switch (text_[at_]) {
        case '{':
            return parseObject(value, depth);
        case '[':
            return parseArray(value, depth);
        case '"':
            value.kind = JsonValue::Kind::String;
            return parseString(value.string);
        case 't':
            value.kind = JsonValue::Kind::Boolean;
            value.boolean = true;
            return literal("true");
        case 'f':
            value.kind = JsonValue::Kind::Boolean;
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return parseNumber(value);
        }
    }

    bool parseObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        ++at_;
        skipSpace();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (at_ >= text_.size() || text_[at_] != '"') {
                return failed("a key must be a string");
            }
            std::string key;
            if (!parseString(key)) {
                return false;
            }
            skipSpace();
            if (at_ >= text_.size() || text_[at_] != ':') {
                return failed("missing colon after a key");
            }
            ++at_;
            skipSpace();
            JsonValue member;
            if (!parseValue(member, depth + 1)) {
                return false;
            }
            // A key given twice is refused: which of the two values counts is left open by
            // JSON, and readers disagree.
            for (const std::string& earlier : value.keys) {
                if (earlier == key) {
                    fail("duplicate key");
                    error_.message += " \"" + key + "\"";
                    return false;
                }
            }
            value.keys.push_back(std::move(key));
            value.values.push_back(std::move(member));
            skipSpace();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') {
                ++at_;
                return true;
            }
            return failed("missing comma or closing brace in an object");
        }
    }

    bool parseArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++at_;
        skipSpace();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            skipSpace();
            JsonValue element;
            if (!parseValue(element, depth + 1)) {
                return false;
            }
            value.array.push_back(std::move(element));
            skipSpace();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                return true;
            }
            return failed("missing comma or closing bracket in an array");
        }
    }

    bool hex4(char32_t& unit) {
        if (at_ + 4 > text_.size()) {
            return failed("short \\u escape");
        }
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            unit <<= 4;
            if (c >= '0' && c <= '9') {
                unit |= static_cast<char32_t>(c - '0');
            } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
                unit |= static_cast<char32_t>((c | 0x20) - 'a' + 10);
            } else {
                return failed("bad \\u escape");
            }
        }
        return true;
    }

    bool parseString(std::string& out) {
        ++at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) {
                return failed("control character in a string");
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                ++at_;
                continue;
            }
            if (++at_ >= text_.size()) {
                break;
            }
            const char escape = text_[at_++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t unit = 0;
                if (!hex4(unit)) {
                    return false;
                }
                if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
                    at_ += 2;
                    char32_t low = 0;
                    if (!hex4(low)) {
                        return false;
                    }
                    if (low < 0xDC00 || low > 0xDFFF) {
                        return failed("bad surrogate pair");
                    }
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                } else if (unit >= 0xD800 && unit <= 0xDFFF) {
                    return failed("lone surrogate");
                }
                appendUtf8(out, unit);
                break;
            }
            default:
                return failed("illegal escape sequence");
            }
        }
        return failed("unterminated string");
    }

    bool parseNumber(JsonValue& value) {
        const std::size_t start = at_;
        const auto digits = [this] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
                ++at_;
            }
            return at_ > from;
        };
        if (at_ < text_.size() && text_[at_] == '-') {
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        } else if (!digits()) {
            at_ = start;
            return failed("illegal value");
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits()) {
                return failed("illegal number");
            }
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
                ++at_;
            }
            if (!digits()) {
                return failed("illegal number");
            }
        }
        const std::string number(text_.substr(start, at_ - start));
        errno = 0;
        value.kind = JsonValue::Kind::Number;
        value.number = std::strtod(number.c_str(), nullptr);
        if (errno == ERANGE && (value.number > 1.0 || value.number < -1.0)) {
            at_ = start;
            return failed("number out of range");
        }
        return true;
    }

    std::string_view text_;
    JsonError& error_;
    std::size_t at_ = 0;
};

} // namespace

const JsonValue* JsonValue::find(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return &values[i];
        }
    }
    return nullptr;
}

std::optional<JsonValue> parseJson(std::string_view text, JsonError& error) {
    return Parser(text, error).document();
}

} // namespace quarnasc
