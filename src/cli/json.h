// A JSON reader (RFC 8259) that hands a document on value by value, so that whoever reads a
// document of a known shape keeps only what it builds from it, never a tree of the whole text,
// and stops at the first byte that does not fit. Errors carry the byte offset where they were
// found.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quarnasc {

struct JsonError {
    std::size_t offset = 0; // the byte where the text stopped making sense
    std::string message;
};

// A value that is not an array or an object, or the start of one (not taken yet).
struct JsonScalar {
    enum class Kind { Null, Boolean, Number, String, ArrayStart, ObjectStart };

    Kind kind = Kind::Null;
    double number = 0.0;
    std::string string;

    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
};

class JsonReader {
  public:
    // Appends the next piece of the text to the string; false when there is no more.
    using More = std::function<bool(std::string&)>;

    // Reads text, whole.
    JsonReader(std::string_view text, JsonError& error) : text_(text), error_(error) {}
    // Reads what more hands on, asking for a piece only when the reading gets to it: what
    // follows the first value that does not fit is never read.
    // What was read and taken is let go as the reading goes on: the memory is a piece of the
    // text, not all of it.
    JsonReader(More more, JsonError& error)
        : error_(error), more_(std::move(more)), streaming_(true) {}

    // Takes c, after any whitespace, if it comes next.
    bool take(char c);
    // Whether c comes next after any whitespace (not taken).
    bool next(char c);
    // Reads a string, a number, true, false or null; an array or object is told by its kind and
    // left where it starts. False on a syntax error (the error is set).
    bool readScalar(JsonScalar& value);
    // Reads a string; false unless one comes next.
    bool readString(std::string& out);
    // After the value the caller read in a container: a comma (true, more follows) or the
    // closing bracket (false, taken). A syntax error returns false and sets the error.
    bool moreAfterItem(char closing, std::string_view what);
    // Whether only whitespace is left.
    bool atEnd();

    // Records a syntax error at the current byte; returns false for the caller's convenience.
    bool fail(std::string_view message);
    bool failed() const { return !error_.message.empty(); }
    // "line L, column C" (both from 1) of a byte offset of the text held now (an error's
    // offset), counting what was let go before it.
    std::string position(std::size_t offset) const;

  private:
    // Whether n more bytes are there, reading on as far as needed.
    bool has(std::size_t n) {
        return text_.size() - at_ >= n || readOn(n);
    }
    bool readOn(std::size_t n);
    // Lets go of the text taken so far, once it is large: between values, where no byte of it
    // is needed again.
    void dropTaken();
    void skipSpace();
    bool literal(std::string_view word);
    bool hex4(char32_t& unit);
    bool readNumber(double& number);

    std::string_view text_;
    JsonError& error_;
    More more_;
    std::string read_; // what more_ handed on and is not let go yet
    std::size_t at_ = 0;
    bool streaming_ = false;
    // What was let go: its lines, and the bytes after its last line end.
    std::size_t droppedLines_ = 0;
    std::size_t droppedColumns_ = 0;
};

} // namespace quarnasc
