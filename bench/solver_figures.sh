#!/usr/bin/env bash
# The solver figures in one go, for a quiet machine:
#   1. the unit cube of N^3 stdBricks, N = 20 and 30, against CalculiX on 1 and 8 threads
#      (bench/cube_vs_calculix.py): program/CalculiX time and peak memory for `SparseSYM 2` and
#      `UmfPack`, and each system's 8-thread time against its 1-thread time;
#   2. the systems against the libraries called directly on the same matrix (bench sparse_frame):
#      the 20^3-bay frame and the 20^3 cube with every case, the 30^3 cube with `SparseSYM` and
#      `SparseSYM 2` against CHOLMOD and `UmfPack` against UMFPACK with the system's control;
#   with --old DIR, an older build directory (holding its tremvale and sparse_frame), the same
#   runs of the older program beside these: its cube rows interleaved with the new ones and a
#   before/after table, and its sparse_frame tables after the new ones.
#
# Usage: bench/solver_figures.sh [--build DIR] [--old DIR] [--reps R] [--out DIR] [--quick]
#   --build  the build directory to measure (default build/release beside this script)
#   --reps   interleaved repetitions of every run (default 3)
#   --out    where the inputs, logs and tables go (default a new directory under /tmp)
#   --quick  the same runs on small models (cubes of 6 and 8, frame of 6 bays): a check of the
#            script in a minute, not figures
#   OMP_DYNAMIC=false in the environment: the program's runs on exactly the threads asked for,
#   whatever the load (by default they take no more than the idle cores)
# Run time on a quiet 15-core machine, 3 repetitions: about 12 minutes, 20 with --old (about half
# of it the N = 30 cube). Peak memory: about 2.3 GB (UmfPack on the 30^3 cube).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/../build/release"
old=""
reps=3
out=""
small=20
large=30
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build="$2"; shift 2 ;;
    --old) old="$2"; shift 2 ;;
    --reps) reps="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --quick) small=6; large=8; shift ;;
    -h | --help) sed -n '2,/^[^#]/{/^#/p}' "$0"; exit 0 ;;
    *) echo "solver_figures.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
build="$(cd "$build" && pwd)"
for program in "$build/tremvale" "$build/sparse_frame"; do
    [ -x "$program" ] || { echo "solver_figures.sh: $program not built (configure with -DTREMVALE_BENCH=ON)" >&2; exit 2; }
done
if [ -n "$old" ]; then
    old="$(cd "$old" && pwd)"
    [ -x "$old/tremvale" ] || { echo "solver_figures.sh: no tremvale in $old" >&2; exit 2; }
fi
command -v ccx > /dev/null || { echo "solver_figures.sh: ccx not found (apt-get install calculix-ccx)" >&2; exit 2; }
[ -n "$out" ] || out="$(mktemp -d /tmp/solver_figures_XXXXXX)"
mkdir -p "$out"
start=$(date +%s)
echo "solver figures: build $build${old:+, old build $old}, $reps repetitions, logs in $out"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== 1. unit cube of stdBricks against CalculiX (time and peak memory; 1 and 8 threads)"
python3 "$here/cube_vs_calculix.py" --sizes $small $large --threads 1 8 --reps "$reps" \
    --systems "SparseSYM 2" UmfPack --tremvale "$build/tremvale" ${old:+--old "$old/tremvale"} \
    --workdir "$out/cube" > "$out/cube.log" 2>&1 || { cat "$out/cube.log"; exit 1; }
sed -n '/^all runs:/,$p' "$out/cube.log"

# sparse_frame's closing tables: everything from the first model's summary on
tables() { sed -n '/^\(frame\|brick\), [0-9]* x /,$p' "$1"; }
frame_run() { # label program log arguments...
    local label="$1" program="$2" log="$3"
    shift 3
    echo
    echo "-- $label"
    "$program" "$@" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true > "$log" 2>&1 ||
        { tail -30 "$log"; exit 1; }
    tables "$log"
}

echo
echo "== 2. the systems against CHOLMOD and UMFPACK called directly on the same matrix"
# One process for the symmetric systems and CHOLMOD, another for UmfPack and UMFPACK: within a
# process the cases' repetitions are interleaved, and the gigabytes UMFPACK frees would otherwise
# slow the next case's first touch of its memory.
sym='(CHOLMOD|SparseSYM)'
umf='(UmfPack|UMFPACK)'
old_umf='(UmfPack|UMFPACK)'
for what in "$small" "$large"; do
    if [ "$what" = "$small" ]; then
        models="--bays=$small --bricks=$small"
        label="$small^3-bay frame and $small^3 cube"
        prefix=""
    else
        models="--bricks=$large"
        label="$large^3 cube"
        prefix="brick/.*"
        old_umf='(UmfPack|metis_noIR|system_control)'  # the older bench runs every control at any size
    fi
    # shellcheck disable=SC2086
    frame_run "$label: SparseSYM and CHOLMOD" "$build/sparse_frame" "$out/sym$what.log" $models \
        --benchmark_filter="$prefix$sym"
    if [ -n "$old" ] && [ -x "$old/sparse_frame" ]; then
        # shellcheck disable=SC2086
        frame_run "old build, $label: SparseSYM and CHOLMOD" "$old/sparse_frame" "$out/old_sym$what.log" \
            $models --benchmark_filter="$prefix$sym"
    fi
    # shellcheck disable=SC2086
    frame_run "$label: UmfPack and UMFPACK" "$build/sparse_frame" "$out/umf$what.log" $models \
        --benchmark_filter="$prefix$umf"
    if [ -n "$old" ] && [ -x "$old/sparse_frame" ]; then
        # shellcheck disable=SC2086
        frame_run "old build, $label: UmfPack and UMFPACK" "$old/sparse_frame" "$out/old_umf$what.log" \
            $models --benchmark_filter="$prefix$old_umf"
    fi
done

echo
echo "solver figures done in $(( ($(date +%s) - start) / 60 )) min $(( ($(date +%s) - start) % 60 )) s; logs in $out"
