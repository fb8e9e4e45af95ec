#include <cmath>
#include <cstdio>

#include "element/routine/ElementRoutineBlock.h"

// Element routine of the plane two-node truss bar (fElmt02): data d = (A, E, rho), dofs
// (u1x, u1y, u2x, u2y). With c, s the undeformed direction cosines and db = (c, s, -c, -s):
//   strain eps = ((u2 - u1) . (c, s)) / L,  N = E A eps,  nodal mass m = rho A L / 2
//   task 3: s += k EA/L db db^T (+ mu m I),  r = db N - m a     (k, mu the stiffness and mass factors)
//   task 4, 6: r = db N (4 also writes the report);  task 5: s(a, a) = r(a) = mu m
namespace {
void report(int inUnit, int outUnit, const char *line) {
    elementRoutineWrite(outUnit, line);
    if (inUnit < 0)
        elementRoutineWrite(-1, line);
}
}  // namespace

void elmt02(double *d, double *ul, double *xl, int *ix, double *, double *s, double *r, int *ndf, int *ndm, int *nst,
            int *isw) {
    const int task = *isw;
    if (task == -1)
        return;  // identification: a linked routine leaves everything as it is
    const ElementRoutineBlock &b = elementRoutineBlock;
    const double A = d[0], E = d[1], rho = d[2];
    char line[256];
    if (task == 0) {
        elementRoutineWrite(b.outUnit < 0 ? -1 : b.outUnit, "   Elmt02: 2d Truss Element.\n");
        return;
    }
    if (task == 1) {
        std::snprintf(line, sizeof(line), "  Element type: elmt02 Area: %8.3e Youngs Modulus: %8.3e Rho: %8.3e\n", A,
                      E, rho);
        report(b.inUnit, b.outUnit, line);
        elementRoutineBlock.historyPositions[0] = 0;
        elementRoutineBlock.historyPositions[2] = 0;
        return;
    }
    if (task < 3 || task > 6)
        return;
    const int n = *nst;
    const int nodeStride = *ndf;
    const int dim = *ndm;
    const double dx = xl[dim] - xl[0], dy = xl[dim + 1] - xl[1];
    const double L = std::sqrt(dx * dx + dy * dy);
    const double c = dx / L, sn = dy / L;
    const double db[4] = {c, sn, -c, -sn};
    const int dof[4] = {0, 1, nodeStride, nodeStride + 1};
    const double *u = ul;
    const double *acc = ul + 4 * n;
    const double strain = ((u[dof[2]] - u[dof[0]]) * c + (u[dof[3]] - u[dof[1]]) * sn) / L;
    const double N = E * A * strain;
    const double m = rho * A * L / 2.0;
    if (task == 5) {
        const double m5 = b.tangentFactors[2] * m;
        for (int a = 0; a < 4; a++) {
            s[dof[a] + dof[a] * n] = m5;
            r[dof[a]] = m5;
        }
        return;
    }
    if (task == 3) {
        const double k = b.tangentFactors[0], mu = b.tangentFactors[2];
        if (k != 0.0)
            for (int a = 0; a < 4; a++)
                for (int bb = 0; bb < 4; bb++)
                    s[dof[a] + dof[bb] * n] += k * E * A / L * db[a] * db[bb];
        if (mu != 0.0)
            for (int a = 0; a < 4; a++)
                s[dof[a] + dof[a] * n] += mu * m;
        for (int a = 0; a < 4; a++)
            r[dof[a]] = db[a] * N - m * acc[dof[a]];
        return;
    }
    for (int a = 0; a < 4; a++)
        r[dof[a]] = db[a] * N;
    if (task == 4) {
        std::snprintf(line, sizeof(line), "  Element:%5d type: elmt02   iNode: %5d jNode: %5d\n", b.eleTag, ix[0], ix[1]);
        report(b.inUnit, b.outUnit, line);
        std::snprintf(line, sizeof(line), "                Area: %8.3e Youngs Modulus: %8.3e Rho: %8.3e\n", A, E, rho);
        report(b.inUnit, b.outUnit, line);
        std::snprintf(line, sizeof(line), "                strain: %12.5e     axial force: %12.5e\n", strain, N);
        report(b.inUnit, b.outUnit, line);
    }
}
