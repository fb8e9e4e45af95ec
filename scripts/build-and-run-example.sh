#!/usr/bin/env bash
# Fresh machine: install what is missing, build a Release binary and run the first example.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREMVALE_SANITIZE=OFF -DTREMVALE_TESTS=OFF
cmake --build build/release -j"$(nproc)" --target tremvale
build/release/tremvale examples/first.tcl
