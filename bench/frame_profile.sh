#!/usr/bin/env bash
# Where a step of the fiber-frame ground motion goes: samples the BM_FiberFrame run of
# frame_ground_motion with perf (DWARF call stacks) and splits the analysis time into the fiber
# sections, the beam-column elements' own work, the banded solve and the rest; also gives the time
# of one element state determination. Usage: bench/frame_profile.sh [build dir, default build/bench]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/bench}
bench="$build/frame_ground_motion"
[ -x "$bench" ] || { echo "no $bench: configure with -DTREMVALE_BENCH=ON and build it"; exit 1; }
command -v perf >/dev/null || { echo "perf is not installed (apt-get install linux-perf)"; exit 1; }
export OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# timed without the sampler, then sampled for the shares
"$bench" --benchmark_filter=BM_FiberFrame --benchmark_format=json > "$work/run.json" 2>/dev/null
perf record -q -F 4000 --call-graph dwarf -o "$work/p.data" -- \
    "$bench" --benchmark_filter=BM_FiberFrame > /dev/null 2>&1
python3 - "$work/run.json" > "$work/counts" <<'PY'
import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
steps = 2000
print(b["ms_per_step"] * steps / 1000.0, b["element_states_per_step"] * steps, b["ms_per_step"],
      b["iters_per_step"])
PY
read -r seconds states msPerStep itersPerStep < "$work/counts"
echo "fiber frame: $msPerStep ms per step, $itersPerStep Newton iterations per step"
perf script -i "$work/p.data" -F comm,ip,sym 2>/dev/null | python3 "$here/frame_profile.py" "$seconds" "$states"
