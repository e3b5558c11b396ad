// The image command's options, checked here; the helper is given them in a fixed order.
#include "cli/imagecommand.h"

#include "cli/command.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace quarnasc {

// Checks the whole command line, then replaces this process with the helper through execv. It
// therefore returns only for a usage error or when the helper could not be started.
int imageCommand(const std::vector<std::string>& args, const std::string& helper) {
    std::string columns = "80";
    std::string mode = "half";
    std::string colours = "16";
    std::string dither = "fs";
    std::vector<std::string> files;
    const auto oneOf = [](const std::string& value, std::initializer_list<const char*> allowed) {
        for (const char* word : allowed) {
            if (value == word) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Looked at but not yet consumed. An option in last place gets an empty value, which every
        // check below refuses.
        const std::string value = i + 1 < args.size() ? args[i + 1] : std::string();
        if (arg == "--columns") {
            int number = 0;
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), number);
            // from_chars stops at the first character that is not a digit, so the end test is what
            // refuses "80x". Too large a number for an int sets ec.
            if (ec != std::errc() || end != value.data() + value.size() || number < 1 ||
                number > MaxCanvasColumns) {
                return usageError("--columns must be a whole number from 1 to 1000");
            }
            columns = value;
        } else if (arg == "--mode") {
            if (!oneOf(value, {"half", "full", "shade", "best"})) {
                return usageError("--mode must be half, full, shade or best");
            }
            mode = value;
        } else if (arg == "--colours") {
            if (!oneOf(value, {"16", "99", "16+default"})) {
                return usageError("--colours must be 16, 99 or 16+default");
            }
            colours = value;
        } else if (arg == "--dither") {
            if (!oneOf(value, {"none", "fs", "ordered"})) {
                return usageError("--dither must be none, fs or ordered");
            }
            dither = value;
        } else if (isFileArgument(arg)) {
            files.push_back(arg);
            // A file has no value after it, so it skips the extra step at the loop's end.
            continue;
        } else {
            return usageError("unexpected argument '" + arg + "'");
        }
        ++i; // the option's value
    }
    if (files.size() != 2) {
        return usageError("image takes IN and OUT");
    }
    // execv discards this process's memory, and with it whatever stdio still has buffered.
    std::fflush(stdout);
    std::vector<char*> argv;
    // The helper reads these by position, so the order must match what it expects; its own path
    // goes first as argv[0]. The words are copied because the list's strings are gone once the
    // loop ends.
    for (const std::string& word : {helper, files[0], files[1], columns, mode, colours, dither}) {
        argv.push_back(strdup(word.c_str())); // handed on to the helper, which replaces us
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    execv(helper.c_str(), argv.data());
    return fail(ExitIoError, helper + ": " + std::strerror(errno));
}

} // namespace quarnasc
