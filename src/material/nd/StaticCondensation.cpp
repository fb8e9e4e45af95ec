/*
 * Reduces a six-component law to fewer components by driving the stresses of the others to zero.
 * iterate finds the condensed strains by Newton steps, each a small linear solve with solveSmall,
 * and condenseTangent eliminates the same components from a tangent. Both take the partition from
 * a Split, whose two groups must fit the fixed work arrays.
 */
#include "material/nd/StaticCondensation.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

namespace condensation {
// Overwrites both arguments: b ends as the solution and A as its reduced form. On false both are
// left partly reduced.
bool solveSmall(int n, double *A, double *b) {
    // A is row-major n x n
    for (int c = 0; c < n; c++) {
        int p = c;
        for (int r = c + 1; r < n; r++)
            if (std::fabs(A[r * n + c]) > std::fabs(A[p * n + c]))
                p = r;
        if (A[p * n + c] == 0.0 || !std::isfinite(A[p * n + c]))
            return false;
        if (p != c) {
            for (int k = 0; k < n; k++) {
                double t = A[c * n + k];
                A[c * n + k] = A[p * n + k];
                A[p * n + k] = t;
            }
            double t = b[c];
            b[c] = b[p];
            b[p] = t;
        }
        for (int r = c + 1; r < n; r++) {
            double f = A[r * n + c] / A[c * n + c];
            if (f == 0.0)
                continue;
            for (int k = c; k < n; k++)
                A[r * n + k] -= f * A[c * n + k];
            b[r] -= f * b[c];
        }
    }
    for (int r = n - 1; r >= 0; r--) {
        double s = b[r];
        for (int k = r + 1; k < n; k++)
            s -= A[r * n + k] * b[k];
        b[r] = s / A[r * n + r];
    }
    return true;
}

Outcome iterate(NDMaterial &law, const Split &sp, const double *keptStrain, double *condStrain, int maxPasses,
                Vector &eps6) {
    // The status starts as no convergence, which is what a loop that runs out of passes returns.
    Outcome out{-2, 0, 0.0};
    for (int pass = 0; pass < maxPasses; pass++) {
        for (int i = 0; i < sp.nKept; i++)
            eps6(sp.kept[i]) = keptStrain[i];
        for (int i = 0; i < sp.nCond; i++)
            eps6(sp.cond[i]) = condStrain[i];
        if (law.setTrialStrain(eps6) < 0) {
            out.status = -1;
            out.passes = pass + 1;
            return out;
        }
        const Vector &sig = law.getStress();
        const Matrix &D = law.getTangent();
        double r[6], K[36], scale = 0.0, norm = 0.0;
        for (int i = 0; i < 6; i++)
            scale += sig(i) * sig(i);
        for (int i = 0; i < sp.nCond; i++) {
            r[i] = sig(sp.cond[i]);
            norm += r[i] * r[i];
            for (int j = 0; j < sp.nCond; j++)
                K[i * sp.nCond + j] = D(sp.cond[i], sp.cond[j]);
        }
        norm = std::sqrt(norm);
        scale = std::sqrt(scale);
        out.passes = pass + 1;
        out.residual = norm;
        // A NaN norm would fail the tolerance test and go on iterating, so it ends here.
        if (!std::isfinite(norm)) {
            out.status = -2;
            return out;
        }
        // With a full stress norm of 200 the tolerance is 2e-6; below a norm of 1 it stays at
        // 1e-8. On success the law is left at the converged strain.
        if (norm <= 1.0e-8 * (scale > 1.0 ? scale : 1.0)) {
            out.status = 0;
            return out;
        }
        if (!solveSmall(sp.nCond, K, r)) {
            out.status = -3;
            return out;
        }
        for (int i = 0; i < sp.nCond; i++)
            condStrain[i] -= r[i];
    }
    return out;
}

bool condenseTangent(const Matrix &D, const Split &sp, Matrix &out) {
    int nk = sp.nKept, nc = sp.nCond;
    // X = K_cc^-1 K_ck, one column of K_ck at a time
    double X[36];
    for (int j = 0; j < nk; j++) {
        // solveSmall destroys K, so it is rebuilt for each column.
        double K[36], b[6];
        for (int a = 0; a < nc; a++) {
            b[a] = D(sp.cond[a], sp.kept[j]);
            for (int c = 0; c < nc; c++)
                K[a * nc + c] = D(sp.cond[a], sp.cond[c]);
        }
        if (nc > 0 && !solveSmall(nc, K, b))
            return false;
        for (int a = 0; a < nc; a++)
            X[a * nk + j] = b[a];
    }
    for (int i = 0; i < nk; i++)
        for (int j = 0; j < nk; j++) {
            // With one component of each kind, K_kk = 4, K_kc = K_ck = 2 and K_cc = 4 give X = 0.5
            // and v = 4 - 2 * 0.5 = 3.
            double v = D(sp.kept[i], sp.kept[j]);
            for (int a = 0; a < nc; a++)
                v -= D(sp.kept[i], sp.cond[a]) * X[a * nk + j];
            out(i, j) = v;
        }
    return true;
}

}  // namespace condensation
