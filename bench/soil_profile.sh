#!/usr/bin/env bash
# Instruction counts of the Manzari-Dafalias and bounding-surface Cam-clay updates: runs the
# fixed-length (4000-call) benchmarks of soil_materials under callgrind and prints the instructions
# per call (setTrialStrain + getStress + getTangent + commitState and the history itself) and the
# ratio to the comparator: J2ThreeDimensional plastic (triaxial for the triaxial rows) for the
# plastic rows, the elastic isotropic solid for the elastic ones. Callgrind counts are repeatable on
# a shared machine, where timings are not.
#
# Usage: bench/soil_profile.sh [soil_materials binary, default build/release/soil_materials]
set -euo pipefail
binary=${1:-build/release/soil_materials}
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }
[ -x "$binary" ] || { echo "no $binary: build with -DTREMVALE_BENCH=ON first"; exit 1; }
export OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

perCall() {
    valgrind --tool=callgrind --callgrind-out-file="$work/$1.out" "$binary" \
        --benchmark_filter="^$1/iterations:4000\$" >/dev/null 2>&1
    callgrind_annotate --inclusive=yes "$work/$1.out" 2>/dev/null |
        grep -E "::$1\(benchmark::State" | head -1 | awk '{gsub(",", "", $1); printf "%d", $1 / 4000}'
}

elastic=$(perCall BM_ElasticIsotropicThreeDimensional)
j2=$(perCall BM_J2ThreeDimensional_Plastic)
j2t=$(perCall BM_J2ThreeDimensional_Plastic_Triaxial)
printf "%-46s %12s %8s\n" benchmark "Ir/call" ratio
printf "%-46s %12d\n" BM_ElasticIsotropicThreeDimensional "$elastic" BM_J2ThreeDimensional_Plastic "$j2" \
    BM_J2ThreeDimensional_Plastic_Triaxial "$j2t"
for b in BM_ManzariDafalias3D_Elastic BM_ManzariDafaliasPlaneStrain_Elastic BM_BoundingCamClay3D_Stage0 \
    BM_BoundingCamClayPlaneStrain_Stage0 BM_ManzariDafalias3D_PlasticShear BM_ManzariDafalias3D_PlasticTriaxial \
    BM_ManzariDafaliasPlaneStrain_PlasticShear BM_BoundingCamClay3D_PlasticShear BM_BoundingCamClay3D_PlasticTriaxial \
    BM_BoundingCamClayPlaneStrain_PlasticShear; do
    n=$(perCall "$b")
    case $b in
    *Elastic | *Stage0) ref=$elastic ;;
    *Triaxial) ref=$j2t ;;
    *) ref=$j2 ;;
    esac
    printf "%-46s %12d %8.1f\n" "$b" "$n" "$(echo "$n / $ref" | bc -l)"
done
