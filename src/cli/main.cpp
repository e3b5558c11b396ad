// quarnasc-convert: reads drawings as the editor opens them and writes them as it saves them.
#include "cli/ansipreview.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/exportcommands.h"
#include "cli/filereading.h"
#include "cli/imagecommand.h"
#include "cli/jsongrid.h"
#include "cli/linelengths.h"
#include "cli/printable.h"
#include "cli/textcommand.h"
#include "cli/usage.h"
#include "codetext/ansireader.h"
#include "codetext/ansiwriter.h"
#include "codetext/encoder.h"
#include "codetext/htmlwriter.h"
#include "irc/protocol.h"
#include "model/editorstate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quarnasc;

constexpr int ExitTooLong = 1; // check: a line is longer than the budget

// A helper program (the PNG renderer, the IRC sender): beside this program in the build tree, in
// its own folder once installed.
std::string helperPath(const std::string& helper) {
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    std::string dir = ".";
    if (length > 0) {
        self.resize(static_cast<std::size_t>(length));
        dir = self.substr(0, self.rfind('/'));
    }
    const std::string beside = dir + "/" + helper;
    if (access(beside.c_str(), X_OK) == 0) {
        return beside;
    }
    return dir + "/" + HELPER_FROM_BINDIR + "/" + helper;
}

// Writes what show makes of the drawing of path, a piece at a time, to standard output.
int showDrawing(const std::string& path,
                bool (*show)(const Grid&, const TextRead&,
                             const std::function<bool(std::string_view)>& write)) {
    TextRead read;
    const auto grid = readReporting(path, read);
    if (!grid) {
        return ExitIoError;
    }
    const bool written = show(*grid, read, [](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    if (!written || std::fflush(stdout) != 0) {
        return fail(ExitIoError, std::string("standard output: ") + std::strerror(errno));
    }
    return ExitOk;
}

bool dumpJson(const Grid& grid, const TextRead& read,
              const std::function<bool(std::string_view)>& write) {
    return writeGridJson(grid, read.encoding, write);
}

bool terminalPreview(const Grid& grid, const TextRead&,
                     const std::function<bool(std::string_view)>& write) {
    return write(ansiPreview(grid));
}

// Renders the drawing of path as the editor shows it into a PNG file at scale. The rendering
// needs Qt's fonts and painting, which a plain dump or encode should not have to load: it is the
// work of a helper program, run in this process's place.
int exportPng(const std::string& path, const std::string& out, int scale, ClientTheme theme,
              PaletteChoice palette) {
    std::fflush(stdout);
    const std::string helper = helperPath(PNG_HELPER);
    const std::string scaleText = std::to_string(scale);
    std::string themeText = theme == ClientTheme::Dark ? "dark" : "light";
    std::string paletteText = palette == PaletteChoice::IrcClients ? "irc" : "classic";
    std::vector<char*> args = {const_cast<char*>(helper.c_str()),
                               const_cast<char*>(path.c_str()),
                               const_cast<char*>(out.c_str()),
                               const_cast<char*>(scaleText.c_str()),
                               themeText.data(),
                               paletteText.data(),
                               nullptr};
    execv(helper.c_str(), args.data());
    return fail(ExitIoError, helper + ": " + std::strerror(errno));
}

// Posts the drawing to an IRC channel: the work of a helper that speaks IRC over Qt's sockets,
// run in this process's place with the arguments given after "send", which it reads itself.
int sendToIrc(const std::vector<std::string>& args) {
    std::fflush(stdout);
    const std::string helper = helperPath(SEND_HELPER);
    std::vector<char*> argv = {const_cast<char*>(helper.c_str())};
    for (std::size_t i = 1; i < args.size(); ++i) {
        argv.push_back(const_cast<char*>(args[i].c_str()));
    }
    argv.push_back(nullptr);
    execv(helper.c_str(), argv.data());
    return fail(ExitIoError, helper + ": " + std::strerror(errno));
}

// Lists the lines of path longer than budget bytes, by the row they open into.
// Exit 1 says only that lines are too long; any trouble (a file that cannot be read, output
// that cannot be written) is 2, so that a script never takes it for long lines.
int check(const std::string& path, std::size_t budget) {
    if (auto refused = refuseNonRegularFile(path)) {
        return fail(ExitBadInput, *refused);
    }
    // Only the rows over the budget are kept: the memory does not grow with the lines.
    std::string report;
    LineLengths lines([&](std::size_t row, std::size_t length) {
        if (length > budget) {
            report += "row " + std::to_string(row) + ": " + std::to_string(length) + " bytes\n";
        }
    });
    if (auto failure = readFile(path, [&](std::string_view chunk) {
            lines.feed(chunk);
            return true;
        })) {
        return fail(ExitBadInput, *failure);
    }
    lines.finish();
    if (writeOut(report) != ExitOk) {
        return ExitBadInput;
    }
    return report.empty() ? ExitOk : ExitTooLong;
}

int encode(const std::string& path, std::optional<int> width, std::optional<TextEncoding> forced,
           EncodeOptions options) {
    const auto refuseSize = [&] {
        return fail(ExitBadInput, path + ": more than " +
                                      std::to_string(MaxDrawingJsonBytes >> 20) +
                                      " MiB of JSON; the largest drawing takes less");
    };
    if (fileLargerThan(path, MaxDrawingJsonBytes)) {
        return refuseSize();
    }
    StdioSource source(path);
    if (source.openError()) {
        return fail(ExitIoError, path + ": " + *source.openError());
    }
    // The text is read as the reader gets to it, so that what is no drawing is refused at its
    // first wrong value without the rest being read.
    bool tooLarge = false;
    std::optional<std::string> readError;
    std::vector<char> buffer(std::size_t{1} << 16);
    struct stat status {};
    const bool sized = path != "-" && ::stat(path.c_str(), &status) == 0;
    const auto more = [&](std::string& text) {
        if (sized && text.empty()) {
            text.reserve(static_cast<std::size_t>(status.st_size));
        }
        const long long got = source.read(buffer.data(), buffer.size());
        if (got < 0) {
            readError = path + ": " + source.errorText();
            return false;
        }
        const auto size = static_cast<std::size_t>(got);
        tooLarge = text.size() + size > MaxDrawingJsonBytes;
        if (size == 0 || tooLarge) {
            return false;
        }
        text.append(buffer.data(), size);
        return true;
    };
    std::string error;
    const auto drawing = gridFromJson(more, width, error);
    if (readError) {
        return fail(ExitIoError, *readError);
    }
    if (tooLarge) {
        return refuseSize();
    }
    if (!drawing) {
        return fail(ExitBadInput, path + ": " + error);
    }
    // As in the editor, the encoding the JSON names counts as the one it was read in.
    EncodingChoice choice = choiceAfterReading(drawing->encoding);
    if (forced) {
        choice = *forced == TextEncoding::Utf8 ? EncodingChoice::Utf8 : EncodingChoice::Windows1252;
    }
    options.encoding = saveEncoding(drawing->grid, drawing->maxWidth, choice);
    if (options.encoding == TextEncoding::Windows1252) {
        if (const auto lacking = windows1252Lacks(drawing->grid, drawing->maxWidth)) {
            return fail(ExitBadInput, path + ": " + *lacking + "; use --encoding utf-8");
        }
    } else if (const auto replaced = utf8Replaces(drawing->grid, drawing->maxWidth)) {
        // Never a character changed without a word: refused, as a character Windows-1252
        // lacks is.
        return fail(ExitBadInput, path + ": " + *replaced +
                                      "; Windows-1252 keeps U+0081, U+008D, U+008F, U+0090 and "
                                      "U+009D (--encoding windows-1252)");
    }
    if (options.basicColoursOnly) {
        const std::size_t limited = cellsBeyondBasicColours(drawing->grid, drawing->maxWidth);
        if (limited > 0) {
            std::fprintf(stderr, "quarnasc-convert: %s: %zu %s in the nearest of the 16 colours\n",
                         printable(path).c_str(), limited,
                         limited == 1 ? "cell written" : "cells written");
        }
    }
    return writeDrawingOut(drawing->grid, drawing->maxWidth, options);
}

// Writes the ANSI art of path as IRC text, as Save writes the drawing; what its SAUCE record says
// and what could not be shown go to standard error.
int importAnsi(const std::string& path, const AnsiOptions& options) {
    if (auto refused = refuseNonRegularFile(path)) {
        return fail(ExitIoError, *refused);
    }
    std::string bytes;
    bool tooLarge = false;
    if (auto failure = readAtMost(path, MaxAnsiBytes, bytes, tooLarge)) {
        return fail(ExitIoError, *failure);
    }
    if (tooLarge) {
        return fail(ExitBadInput, path + ": more than 64 MiB; ANSI art is far smaller");
    }
    const AnsiDrawing drawing = readAnsi(bytes, options);
    if (drawing.sauce.present) {
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", printable(path).c_str(),
                     printable(drawing.sauce.description()).c_str());
    }
    if (!drawing.report.empty()) {
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", printable(path).c_str(),
                     drawing.report.summary().c_str());
    }
    EncodeOptions encode;
    encode.encoding = saveEncoding(drawing.grid, drawing.width, EncodingChoice::Automatic);
    return writeDrawingOut(drawing.grid, drawing.width, encode);
}

// The whole number after the option args[i], within min..max, with i moved onto it; nothing
// when it is missing, not a number or out of range.
std::optional<long long> optionNumber(const std::vector<std::string>& args, std::size_t& i,
                                      long long min, long long max) {
    if (i + 1 >= args.size()) {
        return std::nullopt;
    }
    const std::string& text = args[++i];
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

int run(const std::vector<std::string>& given) {
    bool askedForHelp = false;
    const std::vector<std::string> args = normalizeArguments(given, askedForHelp);
    if (args.empty()) {
        return usageError("no command given");
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        return writeOut(std::string(Help) + Usage);
    }
    if (askedForHelp) {
        const std::string help = commandHelp(command);
        if (help.empty()) {
            return usageError("unknown command '" + command + "'");
        }
        return writeOut("quarnasc-convert:\n" + help);
    }
    if (command == "--version") {
        return writeOut("quarnasc-convert " QUARNASC_VERSION "\n"
                        "Free software under the MIT licence; there is NO WARRANTY.\n");
    }
    if (command == "dump" || command == "ansi") {
        if (args.size() != 2) {
            return usageError(command + " takes one FILE");
        }
        return showDrawing(args[1], command == "ansi" ? terminalPreview : dumpJson);
    }
    if (command == "encode") {
        std::optional<int> width;
        std::optional<TextEncoding> encoding;
        std::optional<std::string> path;
        EncodeOptions options;
        bool implicitColours = false;
        bool themed = false;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--irc") {
                options.forIrc = true;
            } else if (args[i] == "--implicit-colours") {
                implicitColours = true;
            } else if (args[i] == "--theme") {
                const auto theme = i + 1 < args.size() ? themeNamed(args[++i]) : std::nullopt;
                if (!theme) {
                    return usageError("--theme must be light or dark");
                }
                options.theme = *theme;
                themed = true;
            } else if (args[i] == "--width") {
                const auto value = optionNumber(args, i, MinWidth, MaxWidth);
                if (!value) {
                    return usageError("--width must be a whole number from 10 to 1000");
                }
                width = static_cast<int>(*value);
            } else if (args[i] == "--encoding") {
                encoding = i + 1 < args.size() ? encodingNamed(args[++i]) : std::nullopt;
                if (!encoding) {
                    return usageError("--encoding must be utf-8 or windows-1252");
                }
            } else if (args[i] == "--colours") {
                const std::string count = i + 1 < args.size() ? args[++i] : std::string();
                if (count != "16" && count != "99") {
                    return usageError("--colours must be 16 or 99");
                }
                options.basicColoursOnly = count == "16";
            } else if (!path && isFileArgument(args[i])) {
                path = args[i];
            } else {
                return usageError("unexpected argument '" + args[i] + "'");
            }
        }
        if (!path) {
            return usageError("encode takes one FILE");
        }
        if (implicitColours && !options.forIrc) {
            return usageError("--implicit-colours goes with --irc");
        }
        if (themed && (!options.forIrc || implicitColours)) {
            return usageError("--theme goes with --irc and painted colours");
        }
        options.explicitColours = !implicitColours;
        return encode(*path, width, encoding, options);
    }
    if (command == "png") {
        int scale = 1;
        LookOptions look;
        std::vector<std::string> files;
        const auto take = [&](std::size_t& i, std::string& error) {
            if (args[i] != "--scale") {
                return takeLookOption(args, i, look, error);
            }
            const auto value = optionNumber(args, i, 1, 6);
            if (!value) {
                error = "--scale must be a whole number from 1 to 6";
            } else {
                scale = static_cast<int>(*value);
            }
            return true;
        };
        if (const auto refused = takeFileAndOut(args, take, "png takes FILE and OUT.png", files)) {
            return *refused;
        }
        return exportPng(files[0], files[1], scale, look.theme, look.palette);
    }
    if (command == "send") {
        return sendToIrc(args);
    }
    if (command == "image") {
        return imageCommand(args, helperPath(IMAGE_HELPER));
    }
    if (command == "text") {
        return textCommand(args);
    }
    if (command == "ansi-out") {
        return ansiOutCommand(args);
    }
    if (command == "html") {
        return htmlCommand(args);
    }
    if (command == "import") {
        AnsiOptions options;
        std::optional<std::string> path;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--width") {
                const auto value = optionNumber(args, i, 1, MaxCanvasColumns);
                if (!value) {
                    return usageError("--width must be a whole number from 1 to 1000");
                }
                options.width = static_cast<int>(*value);
            } else if (args[i] == "--ice" || args[i] == "--no-ice") {
                options.iceColours = args[i] == "--ice";
            } else if (!path && isFileArgument(args[i])) {
                path = args[i];
            } else {
                return usageError("unexpected argument '" + args[i] + "'");
            }
        }
        if (!path) {
            return usageError("import takes one FILE");
        }
        return importAnsi(*path, options);
    }
    if (command == "check") {
        std::size_t budget = IrcLineBudget;
        std::optional<std::string> path;
        // The budget a server will give: the message's prefix from the nick, user, channel and
        // a host of hostLength bytes, as Send to IRC estimates it before connecting.
        std::string nick, user, channel;
        std::size_t hostLength = DefaultHostLength;
        bool budgetGiven = false;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if ((args[i] == "--nick" || args[i] == "--user" || args[i] == "--channel") &&
                i + 1 < args.size()) {
                const IrcField field = args[i] == "--nick"   ? IrcField::Nick
                                       : args[i] == "--user" ? IrcField::User
                                                             : IrcField::Channel;
                std::string& value = field == IrcField::Nick   ? nick
                                     : field == IrcField::User ? user
                                                               : channel;
                value = args[++i];
                if (auto refused = refusal(field, value)) {
                    return usageError(*refused);
                }
            } else if (args[i] == "--host-length") {
                const auto value = optionNumber(args, i, 1, static_cast<long long>(MaxHostLength));
                if (!value) {
                    return usageError("--host-length must be a whole number from 1 to 253");
                }
                hostLength = static_cast<std::size_t>(*value);
            } else if (args[i] == "--budget") {
                budgetGiven = true;
                constexpr long long LargestBudget = 1LL << 30;
                const auto value = optionNumber(args, i, 1, LargestBudget);
                if (!value) {
                    return usageError("--budget needs a whole number of bytes above 0");
                }
                budget = static_cast<std::size_t>(*value);
            } else if (!path && isFileArgument(args[i])) {
                path = args[i];
            } else {
                return usageError("unexpected argument '" + args[i] + "'");
            }
        }
        if (!path) {
            return usageError("check takes one FILE");
        }
        if (!nick.empty() || !channel.empty() || !user.empty()) {
            if (nick.empty() || channel.empty() || budgetGiven) {
                return usageError("check takes --budget, or --nick and --channel");
            }
            budget = estimatedPrivmsgBudget(nick, user.empty() ? nick : user, channel, hostLength);
        }
        return check(*path, budget);
    }
    return usageError("unknown command '" + command + "'");
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        return fail(ExitIoError, "out of memory");
    } catch (const std::exception& error) {
        return fail(ExitIoError, error.what());
    }
}
