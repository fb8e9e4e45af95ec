#!/usr/bin/env bash
# Fresh machine: install what is missing, build a Release binary and run the first example, or the
# examples named (`all`: every examples/*.tcl). Each example runs in its own folder,
# build/examples-out/<name>/, which holds what it writes, so the source tree stays clean;
# restart.tcl runs twice there, `save` and then the resumed run.
#   scripts/build-and-run-example.sh [all | name.tcl ...]
# A build directory that exists keeps its other settings (tests, benchmarks); a new one is made
# without the tests. TREMVALE_JOBS sets the number of build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scripts/setup-deps.sh
jobs="${TREMVALE_JOBS:-$(nproc)}"
config=(-S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREMVALE_SANITIZE=OFF)
[ -f build/release/CMakeCache.txt ] || config+=(-DTREMVALE_TESTS=OFF)
cmake "${config[@]}"
cmake --build build/release -j"$jobs" --target tremvale

names=("$@")
[ ${#names[@]} -gt 0 ] || names=(first.tcl)
if [ "${names[0]}" = all ]; then
  names=()
  for f in examples/*.tcl; do names+=("$(basename "$f")"); done
fi
for e in "${names[@]}"; do
  name="$(basename "$e" .tcl)"
  script="$root/examples/$name.tcl"
  [ -f "$script" ] || { echo "no example examples/$name.tcl" >&2; exit 1; }
  out="build/examples-out/$name"
  rm -rf "$out" && mkdir -p "$out"
  echo "== examples/$name.tcl, run in $out/"
  if [ "$name" = restart ]; then
    (cd "$out" && "$root/build/release/tremvale" "$script" save)
  fi
  (cd "$out" && "$root/build/release/tremvale" "$script")
done
