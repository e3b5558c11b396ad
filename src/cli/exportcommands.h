// quarnasc-convert's ansi-out and html: the drawing as ANSI art or a web page.
#pragma once

#include <string>
#include <vector>

namespace quarnasc {

// args: the command's name, then its options and files.
int ansiOutCommand(const std::vector<std::string>& args);
int htmlCommand(const std::vector<std::string>& args);

} // namespace quarnasc
