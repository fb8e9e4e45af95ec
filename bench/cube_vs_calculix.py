#!/usr/bin/env python3
"""The elastic unit cube of N^3 8-node bricks, solved by the program and by CalculiX in one run.

Both programs get the same mesh (node and element numbers included), material, supports and loads:
a unit cube of N x N x N trilinear bricks with full 2x2x2 integration (`stdBrick` / C3D8), E = 1000,
nu = 0.25, the base z = 0 fixed, every node of the top face loaded with Fx = 0.1 and Fz = -0.2.
The program runs one static step with each `system` named; CalculiX (the `ccx` of the Debian
package calculix-ccx) runs one *STATIC step with its default solver. The corner displacements of
both are compared to the 7 digits CalculiX prints in its .dat file.

Runs are interleaved (CalculiX, then each system, the order reversed on every other repetition)
so that the load of a shared machine falls on both alike; the table gives, per system, the median
over the repetitions of the ratio of its wall time to the CalculiX run next to it, the medians of
both times, and the peak resident memory of each (from /usr/bin/time -v). The program's own time
of `analyze` (set-up of the system, assembly, factorisation, solution) is shown beside its total.

With --old PATH every system is also run by that (older) program, in the same interleaved order,
its rows labelled "old <system>": the before/after table of the same runs.

The closing tables give, for each size and system, the program's median time on the largest thread
count against its median on one thread, and with --old the new program's median time against the
old one's.

Usage:
  bench/cube_vs_calculix.py [--sizes 20 30] [--threads 1 8] [--reps 3]
                            [--systems "SparseSYM 2" "SparseSYM" UmfPack]
                            [--tremvale build/release/tremvale] [--old OLD_TREMVALE]
                            [--ccx ccx] [--workdir DIR]
Threads: OPENBLAS_NUM_THREADS, OMP_NUM_THREADS and CCX_NPROC_EQUATION_SOLVER are all set to the
count of each run. The program takes no more threads than the cores idle when a factorisation
starts unless OMP_DYNAMIC=false is in the environment (which passes to every run): then it takes
the count as asked, as CalculiX does, whatever the load.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

E, NU = 1000.0, 0.25
FX, FZ = 0.1, -0.2


def node_tag(n, i, j, k):
    return 1 + i + (n + 1) * (j + (n + 1) * k)


def mesh(n):
    """Nodes (tag, x, y, z), elements (tag, 8 node tags), base, top and corner node tags."""
    nodes = []
    for k in range(n + 1):
        for j in range(n + 1):
            for i in range(n + 1):
                nodes.append((node_tag(n, i, j, k), i / n, j / n, k / n))
    elements = []
    tag = 1
    for k in range(n):
        for j in range(n):
            for i in range(n):
                c = [node_tag(n, i, j, k), node_tag(n, i + 1, j, k), node_tag(n, i + 1, j + 1, k),
                     node_tag(n, i, j + 1, k)]
                c += [t + (n + 1) * (n + 1) for t in c]
                elements.append((tag, c))
                tag += 1
    base = [node_tag(n, i, j, 0) for j in range(n + 1) for i in range(n + 1)]
    top = [node_tag(n, i, j, n) for j in range(n + 1) for i in range(n + 1)]
    corners = [node_tag(n, i, j, n) for (i, j) in ((0, 0), (n, 0), (n, n), (0, n))]
    return nodes, elements, base, top, corners


def write_calculix(path, n):
    nodes, elements, base, top, corners = mesh(n)
    with open(path, "w") as f:
        f.write("*HEADING\nunit cube of %d^3 C3D8\n*NODE, NSET=NALL\n" % n)
        for t, x, y, z in nodes:
            f.write("%d, %.17g, %.17g, %.17g\n" % (t, x, y, z))
        f.write("*ELEMENT, TYPE=C3D8, ELSET=EALL\n")
        for t, c in elements:
            f.write("%d, %s\n" % (t, ", ".join(str(v) for v in c)))
        f.write("*NSET, NSET=BASE\n")
        for i in range(0, len(base), 16):
            f.write(", ".join(str(v) for v in base[i:i + 16]) + "\n")
        f.write("*NSET, NSET=CORNERS\n%s\n" % ", ".join(str(v) for v in corners))
        f.write("*BOUNDARY\nBASE, 1, 3\n")
        f.write("*MATERIAL, NAME=EL\n*ELASTIC\n%.17g, %.17g\n" % (E, NU))
        f.write("*SOLID SECTION, ELSET=EALL, MATERIAL=EL\n")
        f.write("*STEP\n*STATIC\n*CLOAD\n")
        for t in top:
            f.write("%d, 1, %.17g\n%d, 3, %.17g\n" % (t, FX, t, FZ))
        f.write("*NODE PRINT, NSET=CORNERS\nU\n*END STEP\n")
    return corners


def write_tremvale(path, n):
    nodes, elements, base, top, corners = mesh(n)
    with open(path, "w") as f:
        f.write("# unit cube of %d^3 stdBrick; argv: the system command's words\n" % n)
        f.write("model basic -ndm 3 -ndf 3\n")
        for t, x, y, z in nodes:
            f.write("node %d %.17g %.17g %.17g\n" % (t, x, y, z))
        for t in base:
            f.write("fix %d 1 1 1\n" % t)
        f.write("nDMaterial ElasticIsotropic 1 %.17g %.17g\n" % (E, NU))
        for t, c in elements:
            f.write("element stdBrick %d %s 1\n" % (t, " ".join(str(v) for v in c)))
        f.write("timeSeries Linear 1\npattern Plain 1 1 {\n")
        for t in top:
            f.write("    load %d %.17g 0.0 %.17g\n" % (t, FX, FZ))
        f.write("}\n")
        f.write("constraints Plain\nnumberer Plain\nsystem {*}$argv\ntest NormDispIncr 1.0e-8 2\n"
                "algorithm Linear\nintegrator LoadControl 1.0\nanalysis Static\n")
        f.write("set t0 [clock microseconds]\nif {[analyze 1] != 0} { puts \"analyze failed\"; exit 1 }\n")
        f.write("puts \"analyze_s [expr {([clock microseconds] - $t0) * 1.0e-6}]\"\n")
        f.write("foreach c {%s} {\n" % " ".join(str(v) for v in corners))
        f.write("    puts \"corner $c [format {%.9e %.9e %.9e} [nodeDisp $c 1] [nodeDisp $c 2] [nodeDisp $c 3]]\"\n}\n")
    return corners


def run_timed(cmd, env, cwd, time_file):
    """Wall time of the command, its peak resident memory in MB and its standard output."""
    t0 = time.perf_counter()
    p = subprocess.run(["/usr/bin/time", "-v", "-o", time_file] + cmd, env=env, cwd=cwd,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    wall = time.perf_counter() - t0
    if p.returncode != 0:
        sys.stderr.write("failed: %s\n%s\n%s\n" % (" ".join(cmd), p.stdout[-2000:], p.stderr[-2000:]))
        raise SystemExit(1)
    rss = 0.0
    with open(time_file) as f:
        for line in f:
            if "Maximum resident set size" in line:
                rss = int(line.split(":")[1]) / 1024.0
    return wall, rss, p.stdout


def calculix_corners(dat_path):
    """Corner displacements from CalculiX's .dat file: node -> (ux, uy, uz) as printed."""
    out = {}
    with open(dat_path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 4 and re.match(r"^\d+$", parts[0]):
                try:
                    out[int(parts[0])] = tuple(float(v) for v in parts[1:])
                except ValueError:
                    pass
    return out


def program_corners(stdout):
    out, analyze = {}, None
    for line in stdout.splitlines():
        parts = line.split()
        if len(parts) == 5 and parts[0] == "corner":
            out[int(parts[1])] = tuple(float(v) for v in parts[2:])
        elif len(parts) == 2 and parts[0] == "analyze_s":
            analyze = float(parts[1])
    return out, analyze


def digits_agree(ours, theirs):
    """Largest difference relative to the largest corner displacement, and whether every value
    printed to 7 significant digits equals CalculiX's."""
    scale = max(abs(v) for u in theirs.values() for v in u)
    worst, same = 0.0, True
    for node, u in theirs.items():
        for a, b in zip(ours[node], u):
            worst = max(worst, abs(a - b) / scale)
            same = same and ("%.6e" % a == "%.6e" % b or abs(a - b) <= 0.5e-6 * abs(b))
    return worst, same


def print_header():
    print("%4s %3s %-18s %7s %13s %9s %10s %8s %9s %9s %9s %10s %s" %
          ("N", "thr", "system", "ratio", "(min-max)", "prog_s", "analyze_s", "ccx_s", "prog_MB",
           "ccx_MB", "MB_ratio", "max_rel_du", "7 digits"))


def print_row(row):
    (n, t, s, r, rmin, rmax, pw, pa, cw, pm, cm, worst, same) = row
    print("%4d %3d %-18s %7.2f %6.2f-%-6.2f %9.2f %10.2f %8.2f %9.0f %9.0f %9.2f %10.1e %s" %
          (n, t, s, r, rmin, rmax, pw, pa, cw, pm, cm, pm / cm, worst, "equal" if same else "DIFFER"), flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sizes", type=int, nargs="+", default=[20, 30])
    ap.add_argument("--threads", type=int, nargs="+", default=[1, 8])
    ap.add_argument("--reps", type=int, default=3)
    ap.add_argument("--systems", nargs="+", default=["SparseSYM 2", "SparseSYM", "UmfPack"])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--tremvale", default=os.path.join(here, "..", "build", "release", "tremvale"))
    ap.add_argument("--old", default=None, help="an older tremvale whose runs are interleaved with these")
    ap.add_argument("--ccx", default="ccx")
    ap.add_argument("--workdir", default=None)
    args = ap.parse_args()
    work = args.workdir or tempfile.mkdtemp(prefix="cube_vs_calculix_")
    os.makedirs(work, exist_ok=True)
    tremvale = os.path.abspath(args.tremvale)
    binaries = {s: tremvale for s in args.systems}
    labels = list(args.systems)
    if args.old:
        for s in args.systems:
            binaries["old " + s] = os.path.abspath(args.old)
            labels.append("old " + s)
    print("work directory %s; program %s%s" % (work, tremvale, "; old program %s" % args.old if args.old else ""))
    print_header()
    rows = []
    odd_ccx = []  # CalculiX runs whose corners differ from the first CalculiX run of their size
    for n in args.sizes:
        first = None
        write_calculix(os.path.join(work, "cube%d.inp" % n), n)
        script = os.path.join(work, "cube%d.tcl" % n)
        write_tremvale(script, n)
        for threads in args.threads:
            env = dict(os.environ)
            for var in ("OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "CCX_NPROC_EQUATION_SOLVER"):
                env[var] = str(threads)
            ccx_runs, sys_runs = [], {s: [] for s in labels}
            for rep in range(args.reps):
                order = ["ccx"] + labels
                if rep % 2 == 1:
                    order.reverse()
                for what in order:
                    tf = os.path.join(work, "time.txt")
                    if what == "ccx":
                        wall, rss, _ = run_timed([args.ccx, "-i", "cube%d" % n], env, work, tf)
                        corners = calculix_corners(os.path.join(work, "cube%d.dat" % n))
                        if first is None:
                            first = corners
                        else:
                            worst, same = digits_agree(corners, first)
                            if not same:
                                odd_ccx.append((n, threads, rep, worst))
                        ccx_runs.append((wall, rss))
                    else:
                        system = what[4:] if what.startswith("old ") else what
                        wall, rss, out = run_timed([binaries[what], script] + system.split(), env, work, tf)
                        corners, analyze = program_corners(out)
                        sys_runs[what].append((wall, rss, analyze, corners))
            ccx_wall = [w for w, _ in ccx_runs]
            for s in labels:
                runs = sys_runs[s]
                ratios = [r[0] / c for r, c in zip(runs, ccx_wall)]
                worst, same = digits_agree(runs[-1][3], first)
                rows.append((n, threads, s, statistics.median(ratios), min(ratios), max(ratios),
                             statistics.median(r[0] for r in runs), statistics.median(r[2] for r in runs),
                             statistics.median(ccx_wall), max(r[1] for r in runs), max(r for _, r in ccx_runs),
                             worst, same))
                print_row(rows[-1])
    print("\nall runs:")
    print_header()
    for row in rows:
        print_row(row)
    print("ratio: program wall time / CalculiX wall time of the run beside it, median over %d "
          "interleaved repetitions; digits against the first CalculiX run of each size" % args.reps)
    for n, t, rep, worst in odd_ccx:
        print("CalculiX, N = %d, %d threads, repetition %d: corners differ from its first run by %.1e "
              "(relative)" % (n, t, rep + 1, worst))
    median_time = {(r[0], r[1], r[2]): r[6] for r in rows}
    if len(args.threads) > 1:
        lo, hi = min(args.threads), max(args.threads)
        print("\nthreads: median program time on %d threads / on %d" % (hi, lo))
        for n in args.sizes:
            for s in labels:
                if (n, lo, s) in median_time and (n, hi, s) in median_time:
                    print("%4d %-18s %6.2f" % (n, s, median_time[(n, hi, s)] / median_time[(n, lo, s)]))
    if args.old:
        print("\nbefore/after: median time of this program / of the old one")
        for n in args.sizes:
            for t in args.threads:
                for s in args.systems:
                    new, old = median_time.get((n, t, s)), median_time.get((n, t, "old " + s))
                    if new and old:
                        print("%4d %3d %-14s %6.2f   (%.2f s against %.2f s)" % (n, t, s, new / old, new, old))


if __name__ == "__main__":
    main()
