// What every command of quarnasc-convert shares: its exit statuses, its words on standard error,
// standard output, reading a drawing, and the options' words.
#pragma once

#include "codetext/encoder.h"
#include "document/drawingfiles.h"
#include "model/cell.h"
#include "model/colors.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnasc {

inline constexpr int ExitOk = 0;
inline constexpr int ExitIoError = 1; // a file could not be read, or the output not written
inline constexpr int ExitBadInput = 2;

// Says message on standard error and gives status.
int fail(int status, const std::string& message);
// Says message and the usage on standard error; a bad command line.
int usageError(const std::string& message);
// Writes bytes to standard output; ExitIoError when that fails (said).
int writeOut(const std::string& bytes);
// Writes the drawing's lines to standard output as they are made (never the whole text held);
// ExitIoError when that fails (said).
int writeDrawingOut(const Grid& grid, int maxWidth, const EncodeOptions& options);
// The drawing of path as the editor opens it, what it could not hold said on standard error;
// none when it cannot be read (said too).
std::optional<Grid> readReporting(const std::string& path, TextRead& read);
// "light" or "dark".
std::optional<ClientTheme> themeNamed(const std::string& name);

// How a picture or a page shows the drawing: --theme light|dark and --palette classic|irc.
struct LookOptions {
    ClientTheme theme = ClientTheme::Light;
    PaletteChoice palette = PaletteChoice::Classic;
};
// Takes --theme or --palette at args[i] with its value (i moves onto it): true when args[i]
// is one of them. A missing or wrong value leaves its usage words in error.
bool takeLookOption(const std::vector<std::string>& args, std::size_t& i, LookOptions& look,
                    std::string& error);
// A file name, or "-" for standard input; anything else starting with '-' is an option.
bool isFileArgument(const std::string& arg);

// Takes the option at args[i], moving i past its value, and says true; error is set when the
// value is wrong. False when args[i] is not an option it knows.
using OptionTaker = std::function<bool(std::size_t& i, std::string& error)>;
// Reads the arguments after a command that takes FILE and OUT: options through take, the rest
// files. Nothing when they are right (files holds FILE and OUT); else the usage error's exit
// status, said (usage names the two files: "png takes FILE and OUT.png").
std::optional<int> takeFileAndOut(const std::vector<std::string>& args, const OptionTaker& take,
                                  const std::string& usage, std::vector<std::string>& files);

} // namespace quarnasc
