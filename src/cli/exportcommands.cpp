// ansi-out and html: read the drawing, write the export whole or not at all.
#include "cli/exportcommands.h"

#include "cli/command.h"
#include "cli/filereading.h"
#include "codetext/ansiwriter.h"
#include "codetext/htmlwriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace quarnasc {
namespace {

// Writes bytes to out ("-": standard output) whole or not at all: into a new file beside it that
// then takes its place, so that a failed write leaves what was there. A device, a pipe or a
// folder is never replaced.
int writeExport(const std::string& out, const std::string& bytes) {
    if (out == "-") {
        return writeOut(bytes);
    }
    struct stat status {};
    if (::stat(out.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return fail(ExitIoError, out + ": not a regular file");
    }
    std::string temporary = out + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return fail(ExitIoError, out + ": " + std::strerror(errno));
    }
    const auto failWith = [&](int error) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return fail(ExitIoError, out + ": " + std::strerror(error));
    };
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failWith(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fchmod(descriptor, 0644) != 0 || ::fsync(descriptor) != 0) {
        return failWith(errno);
    }
    if (::close(descriptor) != 0 || ::rename(temporary.c_str(), out.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return fail(ExitIoError, out + ": " + std::strerror(error));
    }
    return ExitOk;
}

// Reads the drawing of path as the editor opens it and writes what make turns it into to out;
// make gives nothing, and says why in refusal, for a drawing it cannot write.
int exportDrawing(
    const std::string& path, const std::string& out,
    const std::function<std::optional<std::string>(const Grid&, std::string& refusal)>& make) {
    TextRead read;
    const auto grid = readReporting(path, read);
    if (!grid) {
        return ExitIoError;
    }
    std::string refusal;
    const std::optional<std::string> bytes = make(*grid, refusal);
    if (!bytes) {
        return fail(ExitBadInput, path + ": " + refusal);
    }
    return writeExport(out, *bytes);
}

} // namespace

int ansiOutCommand(const std::vector<std::string>& args) {
    AnsiWriteOptions options;
    std::vector<std::string> files;
    const auto take = [&](std::size_t& i, std::string&) {
        if (args[i] == "--utf8") {
            options.utf8 = true;
            return true;
        }
        if ((args[i] == "--title" || args[i] == "--author" || args[i] == "--group") &&
            i + 1 < args.size()) {
            std::string& field = args[i] == "--title"    ? options.title
                                 : args[i] == "--author" ? options.author
                                                         : options.group;
            field = args[++i];
            return true;
        }
        return false;
    };
    if (const auto refused = takeFileAndOut(args, take, "ansi-out takes FILE and OUT.ans", files)) {
        return *refused;
    }
    return exportDrawing(
        files[0], files[1],
        [&](const Grid& grid, std::string& refusal) -> std::optional<std::string> {
            const auto lacking = cp437Lacks(grid, grid.columns());
            if (lacking && !options.utf8) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*lacking));
                refusal = std::string("code page 437 has no byte for ") + code + "; use --utf8";
                return std::nullopt;
            }
            return writeAnsi(grid, grid.columns(), options);
        });
}

int htmlCommand(const std::vector<std::string>& args) {
    LookOptions look;
    std::vector<std::string> files;
    const auto take = [&](std::size_t& i, std::string& error) {
        return takeLookOption(args, i, look, error);
    };
    if (const auto refused = takeFileAndOut(args, take, "html takes FILE and OUT.html", files)) {
        return *refused;
    }
    HtmlOptions options;
    options.theme = look.theme;
    options.colours = paletteColors(look.palette);
    const std::size_t slash = files[0].find_last_of('/');
    options.title = files[0].substr(slash == std::string::npos ? 0 : slash + 1);
    return exportDrawing(files[0], files[1],
                         [&](const Grid& grid, std::string&) -> std::optional<std::string> {
                             return writeHtml(grid, grid.columns(), options);
                         });
}

} // namespace quarnasc
