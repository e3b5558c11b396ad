// The fuzz targets' assertion: a property that does not hold stops the run as a crash, which
// libFuzzer reports with the input that broke it.
#pragma once

#include <cstdlib>

namespace quarnasc {

inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace quarnasc
