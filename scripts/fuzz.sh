#!/usr/bin/env bash
# Fuzzes the targets in the sanitizer build, starting from the seed corpora in tests/fuzz and
# keeping what it finds in build-sanitize/fuzz-corpus/NAME; an input that breaks a target is
# written to build-sanitize/ (crash-..., leak-...). Each target's final figures (runs, runs a
# second, coverage) go to build-sanitize/fuzz-NAME.log.
#
#   scripts/fuzz.sh [SECONDS]                 every target for SECONDS each (default 300)
#   scripts/fuzz.sh --runs N [TARGET...]      the targets named (default all) for N runs each
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=300)
if [[ ${1:-} == --runs ]]; then
    limit=(-runs="$2")
    shift 2
elif [[ -n ${1:-} ]]; then
    limit=(-max_total_time="$1")
    shift
fi
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for seeds in tests/fuzz/corpus-*; do
        targets+=("${seeds#tests/fuzz/corpus-}")
    done
fi

scripts/setup.sh
cmake --preset sanitize
cmake --build --preset sanitize

# For fuzzing rather than for finding a fault's history: a small quarantine and short allocation
# stacks (the defaults' 256 MiB and 30 frames cost a third of a short run and most of its memory),
# leaks still reported.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:malloc_context_size=8
export UBSAN_OPTIONS=print_stacktrace=1

for name in "${targets[@]}"; do
    found=build-sanitize/fuzz-corpus/$name
    mkdir -p "$found"
    echo "== fuzz_$name ${limit[*]}"
    "build-sanitize/bin/fuzz_$name" "${limit[@]}" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix=build-sanitize/ "$found" "tests/fuzz/corpus-$name" \
        2> >(tee "build-sanitize/fuzz-$name.log" | grep -E '^(#[0-9]+ +DONE|stat::|==)' >&2)
done
