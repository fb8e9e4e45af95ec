#!/usr/bin/env bash
# Where a step of the fiber-frame ground motion goes: samples the BM_FiberFrame run of
# frame_ground_motion with perf (DWARF call stacks) and splits the analysis time into the fiber
# sections, the beam-column elements' own work, the banded solve and the rest; also gives the time
# of one element state determination.
#
# Usage: bench/frame_profile.sh [build dir, default build/bench] [baseline build dir]
# With a baseline build (another checkout's frame_ground_motion), the two binaries are timed in turn,
# RUNS times each (default 3; the fastest run of each counts, the machine being shared), and both are
# profiled: the speed-up of the fiber frame and of the elastic floor frame and the two splits print
# side by side.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/bench}
baseline=${2:-}
runs=${RUNS:-3}
command -v perf >/dev/null || { echo "perf is not installed (apt-get install linux-perf)"; exit 1; }
export OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

benches=("$build/frame_ground_motion")
names=("this")
if [ -n "$baseline" ]; then
    benches+=("$baseline/frame_ground_motion")
    names+=("baseline")
fi
for b in "${benches[@]}"; do
    [ -x "$b" ] || { echo "no $b: configure with -DTREMVALE_BENCH=ON and build it"; exit 1; }
done

# timed without the sampler, in turn; the fastest run of each binary counts
for r in $(seq "$runs"); do
    for i in "${!benches[@]}"; do
        "${benches[$i]}" --benchmark_format=json > "$work/run.${names[$i]}.$r.json" 2>/dev/null
    done
done
python3 - "$work" "$runs" "${names[@]}" > "$work/times" <<'PY'
import json, sys
work, runs, names = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
best = {}
for n in names:
    for r in range(1, runs + 1):
        for b in json.load(open(f"{work}/run.{n}.{r}.json"))["benchmarks"]:
            key = (n, b["name"].split("/")[0])
            if key not in best or b["ms_per_step"] < best[key]["ms_per_step"]:
                best[key] = b
for (n, name), b in sorted(best.items()):
    print(n, name, b["ms_per_step"], b["iters_per_step"], b["element_states_per_step"])
PY
while read -r who name ms iters states; do
    echo "$who $name: $ms ms per step, $iters Newton iterations per step"
    [ "$name" = BM_FiberFrame ] && echo "$ms $iters $states" > "$work/fiber.$who"
done < "$work/times"
if [ -n "$baseline" ]; then
    python3 - "$work/times" <<'PY'
import sys
t = {}
for line in open(sys.argv[1]):
    who, name, ms = line.split()[:3]
    t[(who, name)] = float(ms)
for name in ("BM_FiberFrame", "BM_ElasticForceFrame"):
    if ("this", name) in t and ("baseline", name) in t:
        print(f"{name}: baseline / this = {t[('baseline', name)] / t[('this', name)]:.2f}")
if ("this", "BM_ElasticForceFrame") in t:
    print(f"elastic floor / fiber frame (this) = {t[('this', 'BM_ElasticForceFrame')] / t[('this', 'BM_FiberFrame')]:.2f}")
PY
fi

for i in "${!benches[@]}"; do
    who=${names[$i]}
    read -r ms iters states < "$work/fiber.$who"
    perf record -q -F 4000 --call-graph dwarf -o "$work/p.$who.data" -- \
        "${benches[$i]}" --benchmark_filter=BM_FiberFrame > /dev/null 2>&1
    seconds=$(python3 -c "print($ms * 2000 / 1000.0)")
    total=$(python3 -c "print($states * 2000)")
    echo "-- $who (${benches[$i]}): split of the fiber frame step"
    perf script -i "$work/p.$who.data" -F comm,ip,sym,dso 2>/dev/null | python3 "$here/frame_profile.py" "$seconds" "$total"
done
