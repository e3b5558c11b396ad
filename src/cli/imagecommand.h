// quarnasc-convert image: a picture turned into IRC art, written as the editor saves a drawing.
#pragma once

#include <string>
#include <vector>

namespace quarnasc {

// args: "image" and its options and files. The picture is read by a helper program with Qt's
// image plugins (helper: its path), run in this process's place.
int imageCommand(const std::vector<std::string>& args, const std::string& helper);

} // namespace quarnasc
