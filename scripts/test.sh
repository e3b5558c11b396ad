#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, and once more in a clang build
# with AddressSanitizer and UndefinedBehaviorSanitizer, which also runs the fuzz targets. A GCC
# release build in between only has to compile.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

# A release build with GCC, warnings as errors: optimised builds warn where others do not.
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release

scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DQUARNASC_SANITIZE=ON -DQUARNASC_FUZZ=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
