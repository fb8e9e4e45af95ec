/*
 * Solves the general band system held by a BandGenLinSOE, working directly on its A, B and X
 * arrays. The first solve after an assembly scales A in place, factors it over itself and leaves
 * the pivots in iPiv; later solves reuse the factors, pivots and scale while factored stays true.
 * setSize has to run before solve, which refuses a pivot array shorter than the number of
 * equations.
 */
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
    // The pivot array only grows; a smaller system reuses the longer one.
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
                // frexp gives ajj = m * 2^ex with m in [0.5, 1), and half of ex is about the
                // exponent of the square root: for ajj = 1000, ex = 10 becomes 5, d = 1/32 and the
                // scaled diagonal is 1000/1024, about 0.98.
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
    // The factored matrix is D A D, so the system solved is (D A D) y = D b. scaled and rowScale
    // must outlive the factorisation, because solves with the kept factors need the same D.
    if (scaled)
        for (int i = 0; i < n; i++)
            Xptr[i] = rowScale[i] * Bptr[i];
    else
        for (int i = 0; i < n; i++)
            Xptr[i] = Bptr[i];

    int nrhs = 1;
    int ldB = n;
    if (!theSOE->factored)
        dgbsv_(&n, &kl, &ku, &nrhs, Aptr, &ldA, iPiv, Xptr, &ldB, &info);
    else
        dgbtrs_("N", &n, &kl, &ku, &nrhs, Aptr, &ldA, iPiv, Xptr, &ldB, &info, 1);
    if (info != 0) {
        errorStream << "WARNING BandGenLinLapackSolver::solve() -" << "LAPACK routine returned " << info << "\n";
        theSOE->factored = false;
        return lapackFailure(info);
    }
    // Turns y back into the solution x = D y.
    if (scaled)
        for (int i = 0; i < n; i++)
            Xptr[i] *= rowScale[i];
    theSOE->factored = true;
    return 0;
}
