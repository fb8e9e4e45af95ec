#!/usr/bin/env bash
# Runs the tests that wait on something outside their own computation (loopback peers, child
# programs, the store's lock, an X server, the sweeps' runs) while every core is kept busy, to show
# that their pass does not depend on the machine's load. CPU hogs (`yes > /dev/null`, HOGS of them
# a core, default 1) run for the whole call and are ended on exit; ctest runs the tests with twice
# as many jobs as cores; each round prints the load average before and after it and ctest's counts.
#   scripts/test-under-load.sh [build-dir] [rounds]
# build-dir defaults to build/release, rounds to 3. TREMVALE_LOAD_TESTS replaces the regular
# expression of the tests run. A sanitizer build runs its bad-input tests of these (label badinput).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
rounds="${2:-3}"
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests configured in $build" >&2; exit 2; }
cores="$(nproc)"
hogs=$((cores * ${HOGS:-1}))
regex="${TREMVALE_LOAD_TESTS:-network/|walk/|persistence/concurrent|bad_soil_spring_steps|window_portal|badinput/|TCP_Socket|UDP_Socket|HttpClient|GenericClient|HybridServer|InterruptedSave}"
label=()
grep -q 'TREMVALE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null && label=(-L badinput)
export OPENBLAS_NUM_THREADS=1
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

pids=()
stopHogs() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
}
trap stopHogs EXIT
for ((i = 0; i < hogs; i++)); do
  yes >/dev/null &
  pids+=("$!")
done
echo "== $hogs CPU hogs on $cores cores; tests matching: $regex"

failed=0
for ((r = 1; r <= rounds; r++)); do
  echo "== round $r of $rounds, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  start=$SECONDS
  rc=0
  ctest --test-dir "$build" "${label[@]}" -R "$regex" -j $((2 * cores)) --timeout 900 --output-on-failure \
    >"$build/test-under-load-$r.log" 2>&1 || rc=$?
  grep -E '^[0-9]+% tests passed|tests failed out of|^The following tests|^\s+[0-9]+ - ' "$build/test-under-load-$r.log" || true
  echo "== round $r: ctest status $rc, $((SECONDS - start)) s, load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
  [ "$rc" -eq 0 ] || failed=1
done
[ "$failed" -eq 0 ] && echo "== test-under-load: every round passed" || echo "== test-under-load: FAILED"
exit "$failed"
