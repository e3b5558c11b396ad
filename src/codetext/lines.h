// Splitting control-code text into lines: CR, LF and CR LF end a line, 0x1A ends the text.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace quarnasc {

// Receives the lines of a text as the splitter finds them.
class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual void beginLine() = 0;
    // A piece of the current line; a line may arrive in many pieces.
    virtual void lineBytes(std::string_view bytes) = 0;
    // Returns false when no more lines are wanted.
    virtual bool endLine() = 0;
};

// Splits a text fed in chunks of any size. A line exists wherever text remains that is not
// the end-of-text byte, so a final line without a line end counts and an empty text has none.
class LineSplitter {
  public:
    // Returns false once the text has ended or the sink wants no more lines.
    bool feed(std::string_view chunk, LineSink& sink);
    // The end of the input: ends a line still open.
    void finish(LineSink& sink);

  private:
    void openLine(LineSink& sink);
    void closeLine(LineSink& sink);

    bool lineOpen_ = false;
    bool afterCarriageReturn_ = false;
    bool ended_ = false;
};

// The lines of a whole text, at most maxLines of them.
std::vector<std::string> splitLines(std::string_view text,
                                    std::size_t maxLines = std::numeric_limits<std::size_t>::max());

} // namespace quarnasc
