// The JSON grammar read one value at a time. The caller drives the nesting, so the depth of what
// is read is the depth of the shape the caller expects, and no input can exhaust the stack.
#include "cli/json.h"

#include "model/unicode.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace quarnasc {

// Answers questions about JSON text by moving one cursor, at_, over text_. Callers ask for what
// they expect next through take, next, readScalar, readString or moreAfterItem; these skip
// whitespace first, then look at bytes through has, which pulls in further pieces when streaming.
// A false answer can mean a plain mismatch or a syntax error, and failed() tells the two apart.
// The first error recorded stays: a later fail changes nothing.
bool JsonReader::fail(std::string_view message) {
    if (!failed()) {
        error_.offset = at_;
        error_.message = std::string(message);
    }
    return false;
}

// more_ appends to read_, whose buffer may move, so text_ is pointed at it again after each piece;
// a view or pointer taken before a call of has may be stale, an index is not. Once more_ returns
// false it is not called again, but bytes it appended in that last call still count.
bool JsonReader::readOn(std::size_t n) {
    while (more_ && text_.size() - at_ < n) {
        if (!more_(read_)) {
            more_ = nullptr;
        }
        text_ = read_;
    }
    return text_.size() - at_ >= n;
}

// Called only from skipSpace, so an index saved inside a string or number stays right until that
// token ends. Waiting for 64 KiB keeps the erase, which moves the remaining bytes down, from
// running at each value.
void JsonReader::dropTaken() {
    constexpr std::size_t DropAt = 64 * 1024;
    if (!streaming_ || at_ < DropAt) {
        return;
    }
    const std::string_view taken(read_.data(), at_);
    const std::size_t lines = static_cast<std::size_t>(std::count(taken.begin(), taken.end(), '\n'));
    const std::size_t lastEnd = taken.rfind('\n');
    // Without a line end the column count carries on: 10 bytes dropped earlier and 70000 now make
    // 70010. With the last line end at 69990 of 70000, 9 bytes remain on the open line.
    droppedColumns_ = lastEnd == std::string_view::npos ? droppedColumns_ + at_ : at_ - lastEnd - 1;
    droppedLines_ += lines;
    read_.erase(0, at_);
    text_ = read_;
    at_ = 0;
}

std::string JsonReader::position(std::size_t offset) const {
    const std::string_view before = text_.substr(0, std::min(offset, text_.size()));
    const std::size_t lines = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastEnd = before.rfind('\n');
    const std::size_t column =
        lastEnd == std::string_view::npos ? droppedColumns_ + before.size() : before.size() - lastEnd - 1;
    return "line " + std::to_string(1 + droppedLines_ + lines) + ", column " +
           std::to_string(column + 1);
}

void JsonReader::skipSpace() {
    dropTaken();
    while (has(1)) {
        const char c = text_[at_];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return;
        }
        ++at_;
    }
}

bool JsonReader::take(char c) {
    if (next(c)) {
        ++at_;
        return true;
    }
    return false;
}

bool JsonReader::next(char c) {
    skipSpace();
    return has(1) && text_[at_] == c;
}

bool JsonReader::atEnd() {
    skipSpace();
    return !has(1);
}

// False means closed or failed, so a loop on this has to check failed() afterwards. A comma before
// the closing bracket gives true; the read of the next item then meets the bracket.
bool JsonReader::moreAfterItem(char closing, std::string_view what) {
    if (take(',')) {
        return true;
    }
    if (!take(closing)) {
        fail(what);
    }
    return false;
}

bool JsonReader::literal(std::string_view word) {
    if (!has(word.size()) || text_.substr(at_, word.size()) != word) {
        return fail("illegal value");
    }
    at_ += word.size();
    return true;
}

// The first byte picks the kind. A byte that starts nothing known goes to readNumber, which
// reports it as an illegal value. number keeps its old content for other kinds, so test isNumber()
// before using it.
bool JsonReader::readScalar(JsonScalar& value) {
    skipSpace();
    if (!has(1)) {
        return fail("unexpected end of the document");
    }
    value.string.clear();
    switch (text_[at_]) {
    case '[':
        value.kind = JsonScalar::Kind::ArrayStart;
        return true;
    case '{':
        value.kind = JsonScalar::Kind::ObjectStart;
        return true;
    case '"':
        value.kind = JsonScalar::Kind::String;
        return readString(value.string);
    case 't':
        value.kind = JsonScalar::Kind::Boolean;
        return literal("true");
    case 'f':
        value.kind = JsonScalar::Kind::Boolean;
        return literal("false");
    case 'n':
        value.kind = JsonScalar::Kind::Null;
        return literal("null");
    default:
        value.kind = JsonScalar::Kind::Number;
        return readNumber(value.number);
    }
}

// Each digit moves the earlier ones up four bits: "00e9" gives 0, 0, 0xE, 0xE9. Setting bit 0x20
// folds A-F onto a-f.
bool JsonReader::hex4(char32_t& unit) {
    if (!has(4)) {
        return fail("short \\u escape");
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
            return fail("bad \\u escape");
        }
    }
    return true;
}

// Appends to out without clearing it, and leaves the part already read there on failure.
bool JsonReader::readString(std::string& out) {
    if (!take('"')) {
        return fail("a string was expected");
    }
    while (has(1)) {
        // Unsigned, since a byte from 0x80 up could be negative as a char and be refused as a
        // control character.
        const auto c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') {
            ++at_;
            return true;
        }
        if (c < 0x20) {
            return fail("control character in a string");
        }
        if (c != '\\') {
            out += static_cast<char>(c);
            ++at_;
            continue;
        }
        ++at_;
        if (!has(1)) {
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
            if (unit >= 0xD800 && unit <= 0xDBFF && has(2) && text_.substr(at_, 2) == "\\u") {
                at_ += 2;
                char32_t low = 0;
                if (!hex4(low)) {
                    return false;
                }
                if (low < 0xDC00 || low > 0xDFFF) {
                    return fail("bad surrogate pair");
                }
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else if (unit >= 0xD800 && unit <= 0xDFFF) {
                return fail("lone surrogate");
            }
            appendUtf8(out, unit);
            break;
        }
        default:
            return fail("illegal escape sequence");
        }
    }
    return fail("unterminated string");
}

bool JsonReader::readNumber(double& number) {
    const std::size_t start = at_;
    const auto digits = [this] {
        const std::size_t from = at_;
        while (has(1) && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        return at_ - from;
    };
    const bool negative = has(1) && text_[at_] == '-';
    if (negative) {
        ++at_;
    }
    const std::size_t integerStart = at_;
    std::size_t integerDigits = 0;
    // A leading zero is the whole integer part: "012" reads as 0 and leaves "12" for the caller to
    // stumble on.
    if (has(1) && text_[at_] == '0') {
        ++at_;
        integerDigits = 1;
    } else {
        integerDigits = digits();
        if (integerDigits == 0) {
            at_ = start;
            return fail("illegal value");
        }
    }
    bool plain = true;
    if (has(1) && text_[at_] == '.') {
        ++at_;
        plain = false;
        if (digits() == 0) {
            return fail("illegal number");
        }
    }
    if (has(1) && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        plain = false;
        if (has(1) && (text_[at_] == '+' || text_[at_] == '-')) {
            ++at_;
        }
        if (digits() == 0) {
            return fail("illegal number");
        }
    }
    // A drawing is mostly small whole numbers: those are read without a conversion call.
    if (plain && integerDigits <= 15) {
        // Fifteen digits stay below 2^53, so each step is exact in a double.
        double whole = 0;
        for (std::size_t i = integerStart; i < integerStart + integerDigits; ++i) {
            whole = whole * 10 + (text_[i] - '0');
        }
        number = negative ? -whole : whole;
        return true;
    }
    const std::string token(text_.substr(start, at_ - start));
    errno = 0;
    number = std::strtod(token.c_str(), nullptr);
    // strtod may set ERANGE for tiny values too. Only overflow is refused: 1e400 fails, while
    // 1e-400 passes as zero or nearly so.
    if (errno == ERANGE && (number > 1.0 || number < -1.0)) {
        at_ = start;
        return fail("number out of range");
    }
    return true;
}

} // namespace quarnasc
