#!/usr/bin/env bash
# Configures and builds one build folder, warnings as errors: scripts/build.sh DIR [cmake options...]
# (the test run's builds are presets: cmake --preset ci, cmake --preset sanitize).
set -euo pipefail
dir=$1
shift
cmake -S . -B "$dir" -G Ninja -DQUARNASC_WERROR=ON "$@"
cmake --build "$dir"
