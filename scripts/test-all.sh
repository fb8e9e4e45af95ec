#!/usr/bin/env bash
# Builds and runs every test: the Release build runs the unit and script tests; a sanitizer
# build (AddressSanitizer + UndefinedBehaviorSanitizer) runs the bad-input tests. Every option the
# builds rely on is set here, so a directory configured earlier with other values (the example
# script builds without tests) is brought back; ctest fails when it finds no test to run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
jobs="$(nproc)"
export OPENBLAS_NUM_THREADS=1
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTREMVALE_SANITIZE=ON -DTREMVALE_TESTS=ON \
  -DTREMVALE_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -L badinput --no-tests=error -j"$jobs" --output-on-failure --timeout 900
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREMVALE_SANITIZE=OFF -DTREMVALE_TESTS=ON \
  -DTREMVALE_BENCH=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --no-tests=error -j"$jobs" --output-on-failure --timeout 900
