/*
 * Brings the argument list into one plain form before a command reads it, and cuts one command's
 * section out of the whole help text. Both work on copies and leave their input as it was.
 */
#include "cli/arguments.h"

#include "cli/usage.h"

#include <algorithm>

namespace quarnasc {

std::vector<std::string> normalizeArguments(const std::vector<std::string>& given,
                                            bool& askedForHelp) {
    std::vector<std::string> args;
    bool options = true;
    for (std::size_t i = 0; i < given.size(); ++i) {
        const std::string& arg = given[i];
        if (options && arg == "--") {
            options = false;
        } else if (!options) {
            // A lone "-" stays as it is even after "--", so it still means standard input.
            args.push_back(arg.size() > 1 && arg[0] == '-' ? "./" + arg : arg);
        } else if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            // The first "=" splits, so "--title=a=b" gives "--title" and "a=b".
            const std::size_t equals = arg.find('=');
            args.push_back(arg.substr(0, equals));
            args.push_back(arg.substr(equals + 1));
        } else {
            // A help word in first place, where the command would stand, is not counted here.
            askedForHelp = askedForHelp || ((arg == "--help" || arg == "-h") && i > 0);
            args.push_back(arg);
        }
    }
    return args;
}

std::string commandHelp(const std::string& command) {
    const std::string help = Help;
    std::string out;
    bool in = false;
    for (std::size_t at = 0; at < help.size();) {
        const std::size_t end = std::min(help.find('\n', at), help.size());
        const std::string line = help.substr(at, end - at);
        // A command's line is indented by exactly two spaces; deeper lines belong to the command
        // above.
        const bool commandLine = line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ';
        if (commandLine) {
            in = line.rfind("  " + command + " ", 0) == 0;
        }
        if (in) {
            out += line + "\n";
        }
        at = end + 1;
    }
    return out;
}

} // namespace quarnasc
