// The system clipboard through Qt: Unicode text converted to and from UTF-8.
#pragma once

#include "clipboard/clipboard.h"

namespace quarnasc {

class QtClipboard : public ClipboardPort {
  public:
    void setText(const std::string& bytes) override;
    bool withText(const std::function<void(std::string_view text)>& use) const override;
};

} // namespace quarnasc
