#include "system_of_eqn/BandGenLinLapackSolver.h"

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
    int nrhs = 1;
    int ldB = n;
    int info = 0;
    double *Aptr = theSOE->A;
    double *Xptr = theSOE->X;
    double *Bptr = theSOE->B;
    for (int i = 0; i < n; i++)
        Xptr[i] = Bptr[i];

    if (!theSOE->factored)
        dgbsv_(&n, &kl, &ku, &nrhs, Aptr, &ldA, iPiv, Xptr, &ldB, &info);
    else
        dgbtrs_("N", &n, &kl, &ku, &nrhs, Aptr, &ldA, iPiv, Xptr, &ldB, &info, 1);

    if (info != 0) {
        errorStream << "WARNING BandGenLinLapackSolver::solve() -" << "LAPACK routine returned " << info << "\n";
        theSOE->factored = false;
        return lapackFailure(info);
    }
    theSOE->factored = true;
    return 0;
}
