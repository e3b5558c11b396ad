// The converter's arguments in GNU's habits, and the help of one command.
#pragma once

#include <string>
#include <vector>

namespace quarnasc {

// The arguments as the commands read them: "--name=value" is "--name" and "value"; after "--"
// every argument is a file, even one that starts with "-" (it is handed on as "./-name", the
// same file). Whether the arguments ask for help after the command goes to askedForHelp.
std::vector<std::string> normalizeArguments(const std::vector<std::string>& given,
                                            bool& askedForHelp);

// The part of --help about command: its line and the lines under it, up to the next command;
// empty for a command there is none of.
std::string commandHelp(const std::string& command);

} // namespace quarnasc
