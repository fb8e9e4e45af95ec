#!/usr/bin/env bash
# Instructions per committed step (trial, stress, tangent, commit) of the damage-driven hysteresis
# pairs whose speed is judged by a ratio: CloughDamage with four models against none (on the
# growing history from 0.1 times the yield deformation, and from 1.5 times it), Fatigue
# around Steel01 against bare Steel01, Bilinear with three Park-Ang models against none. Runs the
# two fixed-length registrations of each benchmark under callgrind and divides the difference of
# their inclusive counts by the difference of their lengths, which leaves out the warm-up pass.
# Callgrind counts user-space instructions only: the write system call of a console message is
# not in them. They are repeatable on a shared machine, where timings are not.
#
# Usage: bench/damage_profile.sh [build dir, default build/release]
set -euo pipefail
build=${1:-build/release}
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }
[ -x "$build/damage_hysteresis" ] || { echo "no $build/damage_hysteresis: configure with -DTREMVALE_BENCH=ON and build"; exit 1; }
export OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inclusive() {  # benchmark name (with its arguments), iterations
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$build/damage_hysteresis" \
        --benchmark_filter="^$1/iterations:$2\$" >"$work/log" 2>/dev/null
    local fn=${1%%/*}
    callgrind_annotate --inclusive=yes "$work/out" 2>/dev/null | grep -F "::$fn(" | head -1 |
        awk '{gsub(",", "", $1); print $1}'
}
perStep() {
    local a b
    a=$(inclusive "$1" 40000)
    b=$(inclusive "$1" 80000)
    echo $(((b - a) / 40000))
}

s=$(perStep BM_Steel01)
f=$(perStep BM_FatigueSteel01)
cn=$(perStep BM_CloughDamageNone)
c4=$(perStep BM_CloughDamageFour)
cyn=$(perStep BM_CloughDamageNoneBeyondYield)
cy4=$(perStep BM_CloughDamageFourBeyondYield)
bn=$(perStep BM_Bilinear/1)
b3=$(perStep BM_BilinearThreeParkAng/1)
awk -v s="$s" -v f="$f" -v cn="$cn" -v c4="$c4" -v cyn="$cyn" -v cy4="$cy4" -v bn="$bn" -v b3="$b3" 'BEGIN {
    printf "Steel01                  %6d instructions per step\n", s
    printf "Fatigue around Steel01   %6d instructions per step, %.2f x Steel01\n", f, f / s
    printf "CloughDamage, no model   %6d instructions per step\n", cn
    printf "CloughDamage, four       %6d instructions per step, %.2f x none\n", c4, c4 / cn
    printf "  from 1.5 x yield, none %6d instructions per step\n", cyn
    printf "  from 1.5 x yield, four %6d instructions per step, %.2f x none\n", cy4, cy4 / cyn
    printf "Bilinear, no model       %6d instructions per step\n", bn
    printf "Bilinear, three Park-Ang %6d instructions per step, %.2f x none\n", b3, b3 / bn
}'
