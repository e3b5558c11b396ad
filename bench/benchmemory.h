// Memory figures of the benchmark's own process, from /proc/self/status.
#pragma once

#include <cstring>
#include <fstream>
#include <string>

namespace quarnasc {

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"), or -1 when it is missing.
inline long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(std::strlen(field)));
        }
    }
    return -1;
}

inline long residentKiB() {
    return statusKiB("VmRSS:");
}

} // namespace quarnasc
