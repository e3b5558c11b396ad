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
ctest --preset ci -j "$jobs" -LE paced

# The paced IRC test spends two minutes waiting on a server's flood clock and uses next to no
# processor: it runs beside the sanitizer build rather than after it.
paced_log=$(mktemp)
ctest --preset ci -L paced >"$paced_log" 2>&1 &
paced=$!
trap 'kill "$paced" 2>/dev/null || true; rm -f "$paced_log"' EXIT

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$jobs"

paced_status=0
wait "$paced" || paced_status=$?
cat "$paced_log"
exit "$paced_status"
