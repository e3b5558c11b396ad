#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in a GCC Release build with assertions on (every
# test, the real window under Xvfb and the install tree among them), and in a clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer at -O1, which also replays and briefly explores
# the fuzz targets. The configurations are the presets "ci" and "sanitize" of CMakePresets.json;
# warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)
for preset in ci sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$jobs"
done
