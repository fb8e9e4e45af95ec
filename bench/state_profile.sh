#!/usr/bin/env bash
# Instruction counts of the element and material state determinations whose speed is judged by a
# ratio: the interaction wall beam against the force-based beam (joints_interaction), and the
# pressure-dependent multi-yield sand per elastic-plastic sub-step against the J2 update
# (soil_materials). Runs the fixed-length registrations of the two benchmark programs under
# callgrind and prints instructions per call and the ratios. Callgrind counts are repeatable on a
# shared machine, where timings are not.
#
# Usage: bench/state_profile.sh [build dir, default build/release]
set -euo pipefail
build=${1:-build/release}
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }
for b in joints_interaction soil_materials; do
    [ -x "$build/$b" ] || { echo "no $build/$b: configure with -DTREMVALE_BENCH=ON and build"; exit 1; }
done
export OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# instructions of one benchmark function (inclusive) divided by its iterations
count() {  # binary, benchmark name, iterations
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$1" \
        --benchmark_filter="^$2/iterations:$3\$" >"$work/log" 2>&1
    local ir
    ir=$(callgrind_annotate --inclusive=yes "$work/out" 2>/dev/null | grep -F "::$2(" | head -1 |
        awk '{gsub(",", "", $1); print $1}')
    echo $((ir / $3))
}
# the sub-steps counter of the fixed-length run
substeps() {
    "$1" --benchmark_filter="^$2/iterations:$3\$" --benchmark_format=json 2>/dev/null |
        awk -F: '/"subSteps"/ {gsub(/[ ,]/, "", $2); print $2; exit}'
}

fb=$(count "$build/joints_interaction" BM_ForceBeamColumn2d 1200)
db=$(count "$build/joints_interaction" BM_DispBeamColumn2dInt 1200)
j2=$(count "$build/soil_materials" BM_J2ThreeDimensional_Plastic 20000)
s3=$(count "$build/soil_materials" BM_PressureDependMultiYield3D_Stage1 20000)
s2=$(count "$build/soil_materials" BM_PressureDependMultiYieldPlaneStrain_Stage1 20000)
n3=$(substeps "$build/soil_materials" BM_PressureDependMultiYield3D_Stage1 20000)
n2=$(substeps "$build/soil_materials" BM_PressureDependMultiYieldPlaneStrain_Stage1 20000)
awk -v fb="$fb" -v db="$db" -v j2="$j2" -v s3="$s3" -v s2="$s2" -v n3="$n3" -v n2="$n2" 'BEGIN {
    printf "ForceBeamColumn2d            %9d instructions per update\n", fb
    printf "DispBeamColumn2dInt          %9d instructions per update, %.2f x ForceBeamColumn2d\n", db, db / fb
    printf "J2ThreeDimensional plastic   %9d instructions per call\n", j2
    printf "sand 3-D, stage 1            %9d instructions per call, %.4f sub-steps: %.2f x J2 per sub-step\n", s3, n3, s3 / n3 / j2
    printf "sand plane strain, stage 1   %9d instructions per call, %.4f sub-steps: %.2f x J2 per sub-step\n", s2, n2, s2 / n2 / j2
}'
