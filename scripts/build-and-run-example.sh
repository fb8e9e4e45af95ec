#!/usr/bin/env bash
# Fresh machine: install what is missing, build a Release binary and run the first example, or the
# examples named (`all`: every examples/*.tcl, then the decomposed examples examples/*/). Each
# example runs in its own folder, build/examples-out/<name>/, which holds what it writes, so the
# source tree stays clean; restart.tcl runs twice there, `save` and then the resumed run. A
# decomposed example (a folder name) starts its subdomain processes in the background, each
# waiting for its client on the port its script names, then runs outer.tcl (and whole.tcl, the
# same model in one process, where there is one); the subdomains' output goes to <script>.log.
#   scripts/build-and-run-example.sh [all | name.tcl | folder ...]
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
program="$root/build/release/tremvale"

# The subdomain scripts of a decomposed example: those that end by serving their model.
subdomains() { grep -l '^serveSubdomain' "$1"/*.tcl | xargs -n1 basename; }

run_decomposed() {
  local name="$1" out="build/examples-out/$1" servers=() pids=() s log i status=0
  rm -rf "$out" && mkdir -p "$out"
  cp "examples/$name"/* "$out/"
  echo "== examples/$name/, run in $out/ (subdomains in the background)"
  mapfile -t servers < <(subdomains "examples/$name")
  for s in "${servers[@]}"; do
    log="$out/${s%.tcl}.log"
    (cd "$out" && exec "$program" "$s" > "${s%.tcl}.log" 2>&1) &
    pids+=($!)
    # the subdomain says when it listens; one that ends first could not serve
    for ((i = 0; i < 600; i++)); do
      grep -q 'waiting for the client on port' "$log" 2>/dev/null && break
      kill -0 "${pids[-1]}" 2>/dev/null || { cat "$log" >&2; echo "subdomain $s ended without serving" >&2; exit 1; }
      sleep 0.1
    done
    grep -q 'waiting for the client on port' "$log" || { echo "subdomain $s does not listen" >&2; kill "${pids[@]}"; exit 1; }
  done
  (cd "$out" && "$program" outer.tcl) || status=$?
  # each subdomain ends its service when the outer model lets its client go
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || { echo "subdomain ${servers[$i]} failed, its output:" >&2; cat "$out/${servers[$i]%.tcl}.log" >&2; status=1; }
  done
  [ "$status" -eq 0 ] || exit "$status"
  if [ -f "$out/whole.tcl" ]; then
    echo "== examples/$name/whole.tcl, the same model in one process"
    (cd "$out" && "$program" whole.tcl)
  fi
}

names=("$@")
[ ${#names[@]} -gt 0 ] || names=(first.tcl)
if [ "${names[0]}" = all ]; then
  names=()
  for f in examples/*.tcl; do names+=("$(basename "$f")"); done
  for d in examples/*/; do names+=("$(basename "$d")"); done
fi
for e in "${names[@]}"; do
  name="$(basename "$e" .tcl)"
  if [ -d "examples/$name" ]; then
    run_decomposed "$name"
    continue
  fi
  script="$root/examples/$name.tcl"
  [ -f "$script" ] || { echo "no example examples/$name.tcl" >&2; exit 1; }
  out="build/examples-out/$name"
  rm -rf "$out" && mkdir -p "$out"
  echo "== examples/$name.tcl, run in $out/"
  if [ "$name" = restart ]; then
    (cd "$out" && "$program" "$script" save)
  fi
  (cd "$out" && "$program" "$script")
done
