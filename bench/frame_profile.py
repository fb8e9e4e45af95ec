#!/usr/bin/env python3
"""Splits sampled call stacks of the fiber-frame ground motion into where the time goes.

Reads `perf script -F comm,ip,sym,dso` output (DWARF call stacks) on stdin. Each sample inside the
transient analysis is charged to the first category found walking its stack from the leaf to the root:
  solve    the banded factorization and substitution (BandGenLinLapackSolver::solve)
  section  fiber sections and their materials (the section classes, FiberMaterialBatch, Steel01, ...)
  element  the beam-columns' own work (the force-based elements and their state determination, the
           integration rule, the transformation) and the small dense LAPACK calls they make
  other    assembly, the integrator, the domain and node updates, the convergence test
The OpenBLAS kernels carry no unwind tables, so a sample that stops in one of them usually has no
stack above it: such a sample is charged by the kernel's name (the banded routines and the kernels only
they use to solve, the dense factorization and triangular kernels to element) and, for kernels both
use (idamax, dscal, dswap), split in the proportion of the attributed ones. Samples outside
DirectIntegrationAnalysis::analyze (model building, start-up) are not counted.
Optional arguments: seconds of analysis and element state determinations, to give the time of one
element state determination (element + its sections).
"""
import re
import sys

CATEGORIES = [
    ("solve", ("BandGenLinLapackSolver::solve",)),
    ("section", ("FiberSection2d::", "FiberSection3d::", "FiberSectionGJ::", "FiberMaterialBatch::",
                 "SectionForceDeformation::", "Steel01::", "Steel02::", "Concrete02::", "UniaxialMaterial::")),
    ("element", ("ForceBeamColumn2d::", "ForceBeamColumn3d::", "ElasticForceBeamColumn2d::",
                 "ElasticForceBeamColumn3d::", "ForceBeamStateDetermination<", "BeamIntegration::",
                 "LobattoBeamIntegration::", "CrdTransf2d::", "Matrix::Solve", "Matrix::Invert")),
]
# OpenBLAS kernels of a sample whose stack was lost, by who calls them in this analysis
SOLVE_KERNELS = re.compile(r"^(dgb|dtbsv|dtbmv|daxpy|dger)")
DENSE_KERNELS = re.compile(r"^(dgesv|dgetr|dgetf2|dgetrs|dtrsm|dlaswp|dgemm|dgemv|ddot|getrf|getrs|trsm)")


def classify(stack):
    for name, keys in CATEGORIES:
        for frame in stack:
            if any(k in frame for k in keys):
                return name
    return "other"


def main():
    counts = {"solve": 0, "section": 0, "element": 0, "other": 0}
    shared = 0  # lost-stack samples in kernels both the solver and the elements use
    stack = []
    lines = sys.stdin.read().split("\n")
    lines.append("")
    for line in lines:
        if line.startswith("\t") or line.startswith(" " * 6):
            parts = line.split(None, 1)
            stack.append(parts[1] if len(parts) > 1 else "")
            continue
        if stack or not line.strip():
            if any("DirectIntegrationAnalysis::analyze" in f for f in stack):
                counts[classify(stack)] += 1
            elif stack and "libopenblas" in stack[0]:
                leaf = stack[0].split(None, 1)[0]
                if SOLVE_KERNELS.match(leaf):
                    counts["solve"] += 1
                elif DENSE_KERNELS.match(leaf):
                    counts["element"] += 1
                else:
                    shared += 1
            stack = []
    both = counts["solve"] + counts["element"]
    if shared and both:
        solveShare = counts["solve"] / both
        counts["solve"] += shared * solveShare
        counts["element"] += shared * (1.0 - solveShare)
    total = sum(counts.values())
    if total == 0:
        print("no samples inside the transient analysis")
        return 1
    for name in ("section", "element", "solve", "other"):
        print(f"{name:8s} {100.0 * counts[name] / total:5.1f} %")
    if len(sys.argv) >= 3:
        seconds, states = float(sys.argv[1]), float(sys.argv[2])
        share = (counts["section"] + counts["element"]) / total
        print(f"one element state determination (element + sections): {1e6 * seconds * share / states:.2f} us")
    return 0


if __name__ == "__main__":
    sys.exit(main())
