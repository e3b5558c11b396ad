#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 300) in the sanitizer build, starting from
# the seed corpora in tests/fuzz and keeping what it finds in build-sanitize/fuzz-corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}

scripts/setup.sh
cmake --preset sanitize
cmake --build --preset sanitize

for seeds in tests/fuzz/corpus-*; do
    name=${seeds#tests/fuzz/corpus-}
    found=build-sanitize/fuzz-corpus/$name
    mkdir -p "$found"
    echo "== fuzz_$name for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "build-sanitize/bin/fuzz_$name" -max_total_time="$seconds" -max_len=8192 \
        -artifact_prefix=build-sanitize/ "$found" "$seeds"
done
