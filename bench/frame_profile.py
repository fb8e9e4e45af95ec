#!/usr/bin/env python3
"""Splits sampled call stacks of the fiber-frame ground motion into where the time goes.

Reads `perf script -F comm,ip,sym` output on stdin. Each sample inside the transient analysis is
charged to the first category found walking its stack from the leaf to the root:
  solve    the banded factorization and substitution (BandGenLinLapackSolver::solve)
  section  fiber sections and their materials (FiberSection2d, Steel01, UniaxialMaterial)
  element  the beam-columns' own work (ForceBeamColumn2d, its integration rule and transformation)
  other    assembly, the integrator, the domain and node updates, the convergence test
Samples outside DirectIntegrationAnalysis::analyze (model building, start-up) are not counted.
Optional arguments: seconds of analysis and element state determinations, to give the time of one
element state determination (element + its sections).
"""
import sys

CATEGORIES = [
    ("solve", ("BandGenLinLapackSolver::solve",)),
    ("section", ("FiberSection2d::", "Steel01::", "UniaxialMaterial::")),
    ("element", ("ForceBeamColumn2d::", "BeamIntegration::", "LobattoBeamIntegration::", "CrdTransf2d::")),
]


def classify(stack):
    for name, keys in CATEGORIES:
        for frame in stack:
            if any(k in frame for k in keys):
                return name
    return "other"


def main():
    counts = {"solve": 0, "section": 0, "element": 0, "other": 0}
    stack = []
    lines = sys.stdin.read().split("\n")
    lines.append("")
    for line in lines:
        if line.startswith("\t") or line.startswith(" "):
            parts = line.split(None, 1)
            stack.append(parts[1] if len(parts) > 1 else "")
            continue
        if stack or not line.strip():
            if any("DirectIntegrationAnalysis::analyze" in f for f in stack):
                counts[classify(stack)] += 1
            stack = []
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
