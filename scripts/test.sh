#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in a GCC Release build with assertions on (every
# test, the real window under Xvfb, real IRC servers on the loopback and the install tree among
# them), and in a clang build with AddressSanitizer and UndefinedBehaviorSanitizer at -O1, which
# also replays and briefly explores the fuzz targets. The configurations are the presets "ci" and
# "sanitize" of CMakePresets.json; warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci

# The GCC build's tests mostly wait: on X servers, on windows, on IRC servers' clocks (the paced
# IRC test, label "paced", waits two minutes on a flood clock and uses next to no processor). The
# sanitizer build runs beside them at the lowest priority, so that the tests get the processor
# whenever they want it, and its output follows theirs.
logs=$(mktemp -d)
background=()
trap 'kill "${background[@]}" 2>/dev/null || true; rm -rf "$logs"' EXIT
ctest --preset ci -L paced >"$logs/paced" 2>&1 &
background+=($!)
(nice -n 19 cmake --preset sanitize && nice -n 19 cmake --build --preset sanitize) \
    >"$logs/sanitize-build" 2>&1 &
background+=($!)

ctest --preset ci -j "$jobs" -LE paced

build_status=0
wait "${background[1]}" || build_status=$?
cat "$logs/sanitize-build"
if [ "$build_status" -ne 0 ]; then
    exit "$build_status"
fi
ctest --preset sanitize -j "$jobs"

paced_status=0
wait "${background[0]}" || paced_status=$?
cat "$logs/paced"
exit "$paced_status"
