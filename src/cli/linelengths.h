// The length in bytes of every line of a drawing's text, as an IRC client would send it, handed
// on line by line: nothing is kept per line, so a text of any number of lines takes the same
// memory.
#pragma once

#include "codetext/encoder.h"
#include "codetext/lines.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace quarnasc {

// Gives each line's row (from 0) and length, line ends excluded, to done as soon as the line is
// over, for a text fed in chunks; the line rules are those of Open (CR, LF or CR LF end a line,
// 0x1A ends the text).
class LineLengths : private LineSink {
  public:
    using Done = std::function<void(std::size_t row, std::size_t length)>;
    explicit LineLengths(Done done) : done_(std::move(done)) {}

    void feed(std::string_view chunk) { splitter_.feed(chunk, *this); }
    // The end of the text: the last line is handed on.
    void finish() {
        splitter_.finish(*this);
        handOn();
    }

  private:
    void beginLine() override {
        handOn();
        open_ = true;
    }
    void lineBytes(std::string_view bytes) override { length_ += bytes.size(); }
    bool endLine() override { return true; }
    void handOn() {
        if (open_) {
            done_(row_++, length_);
            length_ = 0;
            open_ = false;
        }
    }

    LineSplitter splitter_;
    Done done_;
    std::size_t row_ = 0;
    std::size_t length_ = 0;
    bool open_ = false;
};

} // namespace quarnasc
