#!/usr/bin/env bash
# Instruction counts of the 200 x 50 quad grid of quad_grid_newmark under callgrind: the model is
# built and stepped twice outside the counts, then three counted steps (quadGridSteps) and the
# counted floor: with Newton one factorisation and back-substitution of the tangent assembled again
# (quadGridFactorSolve), with Linear -factorOnce one back-substitution with the kept factors
# (quadGridBackSubstitution). Prints the instructions per iteration (Newton) or per step (Linear),
# those of the floor, their ratio and the most expensive functions of the steps.
# Callgrind counts are repeatable on a shared machine, where timings are not.
#
# Usage: bench/quad_grid_profile.sh [newton|linear] [bench binary, default build/release/quad_grid_newmark]
#        [functions, default 25]; SYSTEM="SparseSYM 2" picks another system (default SparseSYM).
# With KEEP_CG=file the callgrind output is kept there (for callgrind_annotate --inclusive=yes).
set -euo pipefail
mode=${1:-newton}
binary=${2:-build/release/quad_grid_newmark}
top=${3:-25}
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }
[ -x "$binary" ] || { echo "no $binary: build the benchmarks first"; exit 1; }
case "$mode" in
    newton) floor=quadGridFactorSolve ;;
    linear) floor=quadGridBackSubstitution ;;
    *) echo "mode is newton or linear"; exit 1 ;;
esac
export OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
trap '[ -n "${KEEP_CG:-}" ] && cp "$work/cg.out" "$KEEP_CG"; rm -rf "$work"' EXIT

valgrind --tool=callgrind --toggle-collect='*quadGridSteps*' --toggle-collect="*${floor}*" \
    --callgrind-out-file="$work/cg.out" "$binary" --profile="$mode" --system="${SYSTEM:-SparseSYM}" \
    >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
read -r steps iterations < <(awk '/^steps/ {print $2, $4}' "$work/log")
inclusive=$(callgrind_annotate --inclusive=yes "$work/cg.out")
stepsIr=$(awk '/quadGridSteps/ {gsub(",", "", $1); print $1; exit}' <<<"$inclusive")
floorIr=$(awk -v f="$floor" '$0 ~ f {gsub(",", "", $1); print $1; exit}' <<<"$inclusive")
awk -v t="$stepsIr" -v f="$floorIr" -v n="$steps" -v i="$iterations" -v m="$mode" 'BEGIN {
    if (m == "newton")
        printf "instructions per iteration %.0f (%d iterations in %d steps), one factorisation and back-substitution %.0f: ratio %.2f\n", t / i, i, n, f, t / i / f
    else
        printf "instructions per step %.0f, one back-substitution %.0f: ratio %.2f\n", t / n, f, t / n / f }'
callgrind_annotate "$work/cg.out" | awk '/file:function/ {show = 1; getline; next} show && NF' | head -"$top"
