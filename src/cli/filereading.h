// Reading files, or standard input, in chunks with the reason of any failure.
#pragma once

#include "model/cell.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

// Hands path ("-" for standard input) to consume in chunks until consume returns false or the
// input ends. Returns the system's reason when the file cannot be opened or read.
std::optional<std::string> readChunks(const std::string& path,
                                      const std::function<bool(std::string_view)>& consume);

// The drawing that path gives when the editor opens it; reading stops once the grid is full.
// On failure returns nothing and sets error to "path: reason".
std::optional<Grid> readDrawingFile(const std::string& path, std::string& error);

} // namespace quarnasc
