/*
 * Solves the symmetric band system of a BandSPDLinSOE in place: B is copied to X, which LAPACK
 * overwrites with the solution, so B stays intact. The factor replaces A, and factored tells the
 * next call to do the triangular solves alone. A failed call clears that flag.
 */
#include "system_of_eqn/BandSPDLinLapackSolver.h"

#include "core/StandardStream.h"
#include "system_of_eqn/BandSPDLinSOE.h"
#include "system_of_eqn/LapackRoutines.h"

BandSPDLinLapackSolver::BandSPDLinLapackSolver() : BandSPDLinSolver(3) {}

BandSPDLinLapackSolver::~BandSPDLinLapackSolver() = default;

int BandSPDLinLapackSolver::setSize() { return 0; }

int BandSPDLinLapackSolver::solve()
{
    if (theSOE == nullptr) {
        errorStream << "WARNING BandSPDLinLapackSolver::solve(void)- " << " No LinearSOE object has been set\n";
        return -1;
    }
    int n = theSOE->size;
    if (n == 0)
        return 0;
    // half_band counts the diagonal, kd only the super-diagonals: half_band = 4 gives kd = 3 and
    // ldA = 4.
    int kd = theSOE->half_band - 1;
    int ldA = kd + 1;
    int nrhs = 1;
    int ldB = n;
    int info = 0;
    double *Aptr = theSOE->A;
    double *Xptr = theSOE->X;
    double *Bptr = theSOE->B;
    for (int i = 0; i < n; i++)
        Xptr[i] = Bptr[i];

    if (!theSOE->factored)
        dpbsv_("U", &n, &kd, &nrhs, Aptr, &ldA, Xptr, &ldB, &info, 1);
    else
        dpbtrs_("U", &n, &kd, &nrhs, Aptr, &ldA, Xptr, &ldB, &info, 1);

    if (info != 0) {
        errorStream << "WARNING BandSPDLinLapackSolver::solve() - the LAPACK" << " routines returned " << info
                    << "\n";
        theSOE->factored = false;
        return lapackFailure(info);
    }
    theSOE->factored = true;
    return 0;
}
