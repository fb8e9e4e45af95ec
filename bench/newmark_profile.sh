#!/usr/bin/env bash
# Instruction counts of the linear Newmark step: runs the 1,000-floor shear building of
# newmark_linear (Linear -factorOnce, BandSPD, one step and then 1,000 more) under callgrind,
# counting only inside the analyze command, and prints the instructions per step, those of the
# LAPACK back-substitution (dpbtrs) per step, their ratio and the most expensive functions.
# Callgrind counts are repeatable on a shared machine, where timings are not.
#
# Usage: bench/newmark_profile.sh [tremvale binary, default build/release/tremvale] [functions, default 30]
# With KEEP_CG=file the callgrind output is kept there (for callgrind_annotate --inclusive=yes).
set -euo pipefail
binary=${1:-build/release/tremvale}
top=${2:-30}
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }
[ -x "$binary" ] || { echo "no $binary: build the program first"; exit 1; }
export OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
trap '[ -n "${KEEP_CG:-}" ] && cp "$work/cg.out" "$KEEP_CG"; rm -rf "$work"' EXIT

cat >"$work/building.tcl" <<'EOF'
model basic -ndm 1 -ndf 1
set n 1000
for {set i 0} {$i <= $n} {incr i} { node [expr {$i + 1}] 0.0 }
fix 1 1
uniaxialMaterial Elastic 1 10000.0
for {set i 1} {$i <= $n} {incr i} {
    mass [expr {$i + 1}] 1.0
    element zeroLength $i $i [expr {$i + 1}] -mat 1 -dir 1
}
rayleigh 0.05 0.0 0.0 0.0
timeSeries Linear 1
pattern Plain 1 1 { load [expr {$n + 1}] 1.0 }
constraints Plain
numberer Plain
system BandSPD
algorithm Linear -factorOnce
integrator Newmark 0.5 0.25
analysis Transient
analyze 1 0.001
analyze 1000 0.001
EOF

valgrind --tool=callgrind --toggle-collect='DirectIntegrationAnalysis::analyze*' \
    --callgrind-out-file="$work/cg.out" "$binary" "$work/building.tcl" >"$work/log" 2>&1
steps=1001
total=$(callgrind_annotate "$work/cg.out" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}')
solve=$(callgrind_annotate --inclusive=yes "$work/cg.out" | awk '/dpbtrs_/ {gsub(",", "", $1); print $1; exit}')
awk -v t="$total" -v s="$solve" -v n="$steps" 'BEGIN {
    printf "instructions per step %.0f, of which dpbtrs %.0f: step / back-substitution %.2f\n", t / n, s / n, t / s }'
callgrind_annotate "$work/cg.out" | awk '/file:function/ {show = 1; getline; next} show && NF' | head -"$top"
