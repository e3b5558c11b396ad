// The system clipboard through Qt: Unicode text converted to and from Windows-1252 bytes.
#pragma once

#include "clipboard/clipboard.h"

namespace quarnasc {

class QtClipboard : public ClipboardPort {
  public:
    void setText(const std::string& bytes) override;
    // A character that has no Windows-1252 byte becomes "?".
    std::optional<std::string> text() const override;
};

} // namespace quarnasc
