// quarnasc-convert text: lettering in a FIGlet or TheDraw font written as IRC text, and the
// fonts there are to choose from.
#pragma once

#include <string>
#include <vector>

namespace quarnasc {

// args: "text" and its options and words.
int textCommand(const std::vector<std::string>& args);

} // namespace quarnasc
