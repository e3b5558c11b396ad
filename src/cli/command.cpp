// The commands' shared words and reading.
#include "cli/command.h"

#include "cli/filereading.h"
#include "cli/printable.h"
#include "cli/usage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quarnasc {

// Gives status back so that a caller can report and return in one statement.
int fail(int status, const std::string& message) {
    std::fprintf(stderr, "quarnasc-convert: %s\n", printable(message).c_str());
    return status;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "quarnasc-convert: %s\n%s", printable(message).c_str(), Usage);
    return ExitBadInput;
}

int writeOut(const std::string& bytes) {
    // Stdio may hold the bytes in its buffer, so a full disk can show up as late as the flush;
    // success needs both steps to work.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        return fail(ExitIoError, std::string("standard output: ") + std::strerror(errno));
    }
    return ExitOk;
}

int writeDrawingOut(const Grid& grid, int maxWidth, const EncodeOptions& options) {
    const bool written = writeDrawingLines(
        grid, maxWidth,
        [](std::string_view line) {
            // A short write returns false, which is how a failed output reaches the encoder's line
            // loop and then the check below.
            return std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
        },
        options);
    if (!written || std::fflush(stdout) != 0) {
        return fail(ExitIoError, std::string("standard output: ") + std::strerror(errno));
    }
    return ExitOk;
}

std::optional<Grid> readReporting(const std::string& path, TextRead& read) {
    std::string error;
    auto grid = readDrawingFile(path, read, error);
    if (!grid) {
        fail(ExitIoError, error);
        return std::nullopt;
    }
    // Text that the drawing could not hold is a warning: the grid is still returned and the exit
    // status is left to the caller.
    if (!read.report.empty()) {
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", printable(path).c_str(),
                     read.report.summary().c_str());
    }
    return grid;
}

std::optional<ClientTheme> themeNamed(const std::string& name) {
    if (name == "light") {
        return ClientTheme::Light;
    }
    if (name == "dark") {
        return ClientTheme::Dark;
    }
    return std::nullopt;
}

bool isFileArgument(const std::string& arg) {
    // An empty argument also counts as a file, since it does not start with "-".
    return arg == "-" || arg.rfind('-', 0) != 0;
}

bool takeLookOption(const std::vector<std::string>& args, std::size_t& i, LookOptions& look,
                    std::string& error) {
    const bool theme = args[i] == "--theme";
    if (!theme && args[i] != "--palette") {
        return false;
    }
    // A missing value becomes an empty string, which fails the checks below like a wrong word, and
    // i then stays on the option.
    const std::string value = i + 1 < args.size() ? args[++i] : std::string();
    if (theme) {
        const auto named = themeNamed(value);
        if (!named) {
            error = "--theme must be light or dark";
        } else {
            look.theme = *named;
        }
    } else if (value != "classic" && value != "irc") {
        error = "--palette must be classic or irc";
    } else {
        look.palette = value == "irc" ? PaletteChoice::IrcClients : PaletteChoice::Classic;
    }
    // True even when the value was wrong: it says the option was recognised, so the caller has to
    // look at error as well. look is unchanged in that case.
    return true;
}

std::optional<int> takeFileAndOut(const std::vector<std::string>& args, const OptionTaker& take,
                                  const std::string& usage, std::vector<std::string>& files) {
    // Starts at 1 because args[0] is the command's name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string error;
        // take runs before the file test and leaves i on the option's value, so the loop's own
        // step passes it. With "html --theme dark a b", i goes from 1 to 2 inside take and on to
        // 3, which is "a".
        if (take(i, error)) {
            if (!error.empty()) {
                return usageError(error);
            }
        } else if (isFileArgument(args[i])) {
            files.push_back(args[i]);
        } else {
            return usageError("unexpected argument '" + args[i] + "'");
        }
    }
    // Counted after the loop, so options may stand before, between or after the two files.
    if (files.size() != 2) {
        return usageError(usage);
    }
    return std::nullopt;
}

} // namespace quarnasc
