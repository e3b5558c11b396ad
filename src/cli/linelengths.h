// The length in bytes of every line of a drawing's text, as an IRC client would send it.
#pragma once

#include "codetext/encoder.h"
#include "codetext/lines.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quarnasc {

// Collects the lengths, line ends excluded, of the lines of a text fed in chunks; the line
// rules are those of Open (CR, LF or CR LF end a line, 0x1A ends the text).
class LineLengths : private LineSink {
  public:
    void feed(std::string_view chunk) { splitter_.feed(chunk, *this); }
    // The lengths of all lines, once the text has ended.
    const std::vector<std::size_t>& finish() {
        splitter_.finish(*this);
        return lengths_;
    }

  private:
    void beginLine() override { lengths_.push_back(0); }
    void lineBytes(std::string_view bytes) override { lengths_.back() += bytes.size(); }
    bool endLine() override { return true; }

    LineSplitter splitter_;
    std::vector<std::size_t> lengths_;
};

} // namespace quarnasc
