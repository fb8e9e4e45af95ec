#include "system_of_eqn/BandGenLinLapackSolver.h"

#include <cmath>
#include <new>

#include "core/StandardStream.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/LapackRoutines.h"

BandGenLinLapackSolver::BandGenLinLapackSolver() : BandGenLinSolver(2), iPiv(nullptr), iPivSize(0) {}

BandGenLinLapackSolver::~BandGenLinLapackSolver()
{
    delete[] iPiv;
}

int BandGenLinLapackSolver::setSize()
{
    int n = theSOE->size;
    scaled = false;
    if ((int)rowScale.size() < n)
        rowScale.resize(n);
    if (iPivSize >= n)
        return 0;
    delete[] iPiv;
    iPiv = new (std::nothrow) int[n];
    if (iPiv == nullptr) {
        errorStream << "WARNING BandGenLinLapackSolver::setSize() " << " - ran out of memory for iPiv of size "
                    << n << "\n";
        iPivSize = 0;
        return -1;
    }
    iPivSize = n;
    return 0;
}

int BandGenLinLapackSolver::solve()
{
    if (theSOE == nullptr) {
        errorStream << "WARNING BandGenLinLapackSolver::solve(void)- " << " No LinearSOE object has been set\n";
        return -1;
    }
    int n = theSOE->size;
    if (n == 0)
        return 0;
    if (iPivSize < n) {
        errorStream << "WARNING BandGenLinLapackSolver::solve(void)- "
                    << " iPiv not large enough - has setSize() been called?\n";
        return -1;
    }
    int kl = theSOE->numSubD;
    int ku = theSOE->numSuperD;
    int ldA = 2 * kl + ku + 1;
    int info = 0;
    double *Aptr = theSOE->A;
    double *Xptr = theSOE->X;
    double *Bptr = theSOE->B;
    if (!theSOE->factored) {
        // Symmetric scaling D A D by powers of two (exact), d_j about 1/sqrt(a_jj), so that the
        // pivots compare entries of like size; d_j = 1 where the diagonal is not positive.
        scaled = false;
        for (int j = 0; j < n; j++) {
            const double ajj = Aptr[(std::size_t)j * ldA + kl + ku];
            int ex = 0;
            if (ajj > 0.0 && std::isfinite(ajj)) {
                std::frexp(ajj, &ex);
                ex = ex / 2 < -256 ? -256 : (ex / 2 > 256 ? 256 : ex / 2);  // no overflow of d_i d_j a_ij
            }
            rowScale[j] = std::ldexp(1.0, -ex);
            scaled = scaled || ex != 0;
        }
        if (scaled) {
            for (int j = 0; j < n; j++) {
                double *col = Aptr + (std::size_t)j * ldA + kl + ku;  // diagonal of column j
                const int i0 = j - ku < 0 ? 0 : j - ku, i1 = j + kl >= n ? n - 1 : j + kl;
                const double dj = rowScale[j];
                for (int i = i0; i <= i1; i++)
                    col[i - j] *= rowScale[i] * dj;
            }
        }
    }
    if (scaled)
        for (int i = 0; i < n; i++)
            Xptr[i] = rowScale[i] * Bptr[i];
    else
        for (int i = 0; i < n; i++)
            Xptr[i] = Bptr[i];

    if (!theSOE->factored)
        dgbtrf_(&n, &n, &kl, &ku, Aptr, &ldA, iPiv, &info);
    if (info != 0) {
        errorStream << "WARNING BandGenLinLapackSolver::solve() -" << "LAPACK routine returned " << info << "\n";
        theSOE->factored = false;
        return lapackFailure(info);
    }
    substitute(n, kl, ku, Aptr, ldA, Xptr);
    if (scaled)
        for (int i = 0; i < n; i++)
            Xptr[i] *= rowScale[i];
    theSOE->factored = true;
    return 0;
}

// The band LU keeps L as P_1 L_1 P_2 L_2 ... P_{n-1} L_{n-1}: column j's multipliers (at most kl,
// below the diagonal of U) act after the interchange of row j with row ipiv_j. The forward sweep
// applies each in turn, x_{j+i} -= l_{j+i,j} x_j, in place (a few multiply-adds per equation, where
// a BLAS call per equation would cost more than its arithmetic); U, upper triangular with kl + ku
// super-diagonals, is then solved by one dtbsv.
void BandGenLinLapackSolver::substitute(int n, int kl, int ku, double *ab, int ldab, double *x) const
{
    const int kd = kl + ku;  // row of the diagonal in each stored column
    if (kl > 0) {
        for (int j = 0; j < n - 1; j++) {
            const int l = iPiv[j] - 1;
            if (l != j) {
                const double t = x[l];
                x[l] = x[j];
                x[j] = t;
            }
            const int lm = kl < n - 1 - j ? kl : n - 1 - j;
            const double *lcol = ab + (std::size_t)j * ldab + kd + 1;
            const double xj = -x[j];
            double *y = x + j + 1;
            for (int i = 0; i < lm; i++)
                y[i] += xj * lcol[i];
        }
    }
    int k = kd, inc = 1;
    dtbsv_("U", "N", "N", &n, &k, ab, &ldab, x, &inc, 1, 1, 1);
}
