#!/usr/bin/env bash
# Builds and runs every test, in four phases, each announced by a line and closed by its counts
# and the reason of every skipped test:
#   1. a sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) runs the bad-input tests;
#   2. the Release build runs every test (unit, script and sweep tests);
#   3. the same build runs them again with invalid floating-point operations trapped
#      (TREMVALE_TRAP_INVALID=1: a NaN the program forms from finite numbers ends the test with the
#      backtrace of where it was formed), less the tests that form NaN on purpose, each left out by
#      a label that says why (tests/Tests.cmake); the examples run in script/qa/examples_run;
#   4. the README's example command (scripts/build-and-run-example.sh) runs on that build, and
#      `git status --porcelain` must show nothing the run added (empty on a fresh clone).
# Every option the builds rely on is set here, so a directory configured earlier with other
# values is brought back; ctest fails when it finds no test to run. TREMVALE_JOBS sets the number
# of build and test jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
jobs="${TREMVALE_JOBS:-$(nproc)}"
export OPENBLAS_NUM_THREADS=1
failed=0
mkdir -p build
tests/tree_status.sh before . build/tree-status-test-all.txt || true

# The counts and the skipped tests with their reasons, from ctest's JUnit file: a skipped
# GoogleTest case gives the lines after its "Skipped" line, a skipped script test its
# "SKIPPED: ..." line, a disabled test says so.
report() {
  local phase="$1" junit="$2"
  awk -v phase="$phase" '
    function unxml(s) { gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s);
                        gsub(/&apos;/, "\047", s); gsub(/&amp;/, "\\&", s); return s }
    /<testcase / {
      name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name); name = unxml(name)
      sub(/  # GetParam.*/, "", name)
      status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
      total++; intest = 1; reason = ""; grab = 0; failure = 0; disabled = 0; next
    }
    intest && /<failure/ { failure = 1 }
    intest && /<skipped message="Disabled"|<disabled/ { disabled = 1 }
    intest && /\[  SKIPPED \]/ { grab = 0 }
    intest && grab { line = unxml($0); if (line != "") reason = reason (reason == "" ? "" : " ") line }
    intest && /: Skipped$/ { grab = 1 }
    intest && /SKIPPED: / { line = unxml($0); sub(/.*SKIPPED: /, "", line); reason = line }
    intest && /<\/testcase>/ {
      intest = 0
      if (status == "notrun" || status == "disabled") {
        skipped++
        if (disabled || status == "disabled") reason = "disabled" (reason == "" ? "" : ": " reason)
        if (reason == "") reason = "(no reason given)"
        list = list sprintf("  skipped: %s -- %s\n", name, reason)
      } else if (failure || status == "fail") { failedCount++; flist = flist "  failed: " name "\n" }
      else passed++
    }
    END {
      printf "== %s: %d tests, %d passed, %d failed, %d skipped\n", phase, total, passed, failedCount, skipped
      printf "%s%s", flist, list
    }' "$junit"
}

# The phases' counts and failed tests again at the end, so that the last lines of a long run say
# which phase failed and why: each failed test is run once more alone, with its output.
recap=build/test-all-recap.txt
: > "$recap"
remember() {
  local phase="$1" dir="$2" junit="$3"; shift 3
  report "$phase" "$junit" | sed -n -e '/^== /p' -e 's/^  failed: //p' | while IFS= read -r line; do
    case "$line" in
    "== "*) printf '%s\n' "$line" >> "$recap" ;;
    *) printf 'FAILED\t%s\t%s\t%s\n' "$dir" "$line" "$*" >> "$recap" ;;
    esac
  done || true
}

echo "== Phase 1 of 4: sanitizer build (ASan + UBSan, Debug) in build/asan: the bad-input tests (label badinput)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTREMVALE_SANITIZE=ON -DTREMVALE_TESTS=ON \
  -DTREMVALE_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
rc=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -L badinput --no-tests=error -j"$jobs" --output-on-failure --timeout 900 \
  --output-junit "$PWD/build/asan/test-all-junit.xml" || rc=$?
report "Phase 1 (sanitizer build, bad-input tests)" build/asan/test-all-junit.xml
remember "Phase 1 (sanitizer build, bad-input tests)" build/asan build/asan/test-all-junit.xml \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
[ "$rc" -eq 0 ] || { echo "== Phase 1 failed (ctest status $rc)"; failed=1; }

echo "== Phase 2 of 4: Release build in build/release: every test (unit, script, sweep)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREMVALE_SANITIZE=OFF -DTREMVALE_TESTS=ON \
  -DTREMVALE_BENCH=ON >/dev/null
cmake --build build/release -j"$jobs"
rc=0
ctest --test-dir build/release --no-tests=error -j"$jobs" --output-on-failure --timeout 900 \
  --output-junit "$PWD/build/release/test-all-junit.xml" || rc=$?
report "Phase 2 (Release build, every test)" build/release/test-all-junit.xml
remember "Phase 2 (Release build, every test)" build/release build/release/test-all-junit.xml
[ "$rc" -eq 0 ] || { echo "== Phase 2 failed (ctest status $rc)"; failed=1; }

echo "== Phase 3 of 4: the same build's tests (script, unit, sweep; the examples in script/qa/examples_run) with invalid floating-point operations trapped (TREMVALE_TRAP_INVALID=1), less the labels *_on_purpose"
rc=0
TREMVALE_TRAP_INVALID=1 ctest --test-dir build/release --no-tests=error -j"$jobs" --output-on-failure --timeout 900 \
  -LE '_on_purpose$' --output-junit "$PWD/build/release/test-all-trapped-junit.xml" || rc=$?
report "Phase 3 (Release build, invalid operations trapped)" build/release/test-all-trapped-junit.xml
remember "Phase 3 (Release build, invalid operations trapped)" build/release build/release/test-all-trapped-junit.xml \
  TREMVALE_TRAP_INVALID=1
# the tests left out, by label
for label in $(ctest --test-dir build/release --print-labels | sed -n 's/^ *\([a-z_]*_on_purpose\)$/\1/p'); do
  echo "  left out, label $label: $(ctest --test-dir build/release -N -L "^$label\$" | grep 'Test *#' | grep -vc ': source_tree/') tests"
done
[ "$rc" -eq 0 ] || { echo "== Phase 3 failed (ctest status $rc)"; failed=1; }

echo "== Phase 4 of 4: the README's example command, scripts/build-and-run-example.sh, then git status"
phase4=0
rc=0
TREMVALE_JOBS="$jobs" scripts/build-and-run-example.sh || rc=$?
[ "$rc" -eq 0 ] || { echo "== Phase 4: the example command failed (status $rc)"; phase4=1; }
rc=0
tests/tree_status.sh after . build/tree-status-test-all.txt || rc=$?
case "$rc" in
0) ;;
77) echo "== Phase 4: source tree not compared (see the SKIPPED line)" ;;
*) echo "== Phase 4: the run left files in the source tree"; phase4=1 ;;
esac
echo "== Phase 4 (example command and source tree): $([ "$phase4" -eq 0 ] && echo passed || echo FAILED)"
[ "$phase4" -eq 0 ] || failed=1

if [ "$failed" -ne 0 ]; then
  echo "== Recap of the phases"
  grep '^== ' "$recap" || true
  # the first few failed tests run again alone; the others by name only
  grep $'^FAILED\t' "$recap" | cut -f2,3 | sed 's/\t/: /; s/^/  failed in /' || true
  grep $'^FAILED\t' "$recap" | head -n 6 | while IFS=$'\t' read -r _ dir name envs; do
    echo "== failed in $dir: $name; run again alone:"
    # the test name as a regular expression matching it alone
    pattern="^$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|/]/\\&/g')(  # .*)?\$"
    env $envs ctest --test-dir "$dir" -R "$pattern" --output-on-failure --timeout 900 2>&1 | tail -n 40 || true
  done || true
  [ "$phase4" -eq 0 ] || echo "== Phase 4 (example command and source tree): FAILED"
fi
[ "$failed" -eq 0 ] && echo "== test-all: every phase passed" || echo "== test-all: FAILED"
exit "$failed"
