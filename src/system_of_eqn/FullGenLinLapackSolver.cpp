/*
 * Solves the dense system A x = b by LU factorisation, keeping the factors in the system's A and
 * the row exchanges in iPiv. setSize must run after the system is sized and before solve. While
 * the system's factored flag stays set, further right-hand sides cost only a substitution.
 */
#include "system_of_eqn/FullGenLinLapackSolver.h"

#include <new>

#include "core/StandardStream.h"
#include "system_of_eqn/FullGenLinSOE.h"
#include "system_of_eqn/LapackRoutines.h"

FullGenLinLapackSolver::FullGenLinLapackSolver() : FullGenLinSolver(1), iPiv(nullptr), iPivSize(0) {}

FullGenLinLapackSolver::~FullGenLinLapackSolver()
{
    delete[] iPiv;
}

int FullGenLinLapackSolver::setSize()
{
    int n = theSOE->size;
    if (n > 0) {
        // The pivot array only grows; a smaller system reuses the larger one.
        if (iPivSize < n) {
            delete[] iPiv;
            iPiv = new (std::nothrow) int[n];
            if (iPiv == nullptr) {
                errorStream << "WARNING FullGenLinLapackSolver::setSize()" << " - ran out of memory\n";
                iPivSize = 0;
                return -1;
            }
            iPivSize = n;
        }
    } else if (n < 0) {
        errorStream << "WARNING FullGenLinLapackSolver::setSize()" << " - ran out of memory\n";
        return -1;
    }
    return 0;
}

int FullGenLinLapackSolver::solve()
{
    if (theSOE == nullptr) {
        errorStream << "WARNING FullGenLinLapackSolver::solve(void)- " << " No LinearSOE object has been set\n";
        return -1;
    }
    int n = theSOE->size;
    if (n == 0)
        return 0;
    if (iPivSize < n) {
        errorStream << "WARNING FullGenLinLapackSolver::solve(void)- "
                    << " iPiv not large enough - has setSize() been called?\n";
        return -1;
    }
    int ldA = n;
    int nrhs = 1;
    int ldB = n;
    int info = 0;
    double *Aptr = theSOE->A;
    double *Xptr = theSOE->X;
    double *Bptr = theSOE->B;
    // LAPACK overwrites the right-hand side with the solution, so it works on X and B stays
    // intact.
    for (int i = 0; i < n; i++)
        Xptr[i] = Bptr[i];

    if (!theSOE->factored)
        dgesv_(&n, &nrhs, Aptr, &ldA, iPiv, Xptr, &ldB, &info);
    else
        dgetrs_("N", &n, &nrhs, Aptr, &ldA, iPiv, Xptr, &ldB, &info, 1);

    if (info != 0) {
        errorStream << "WARNING FullGenLinLapackSolver::solve()" << " - lapack solver failed - " << info
                    << " returned\n";
        // DGESV may already have overwritten A, so it must be assembled again before a retry. A
        // zero pivot in the third column gives info = 3 and returns -3.
        theSOE->factored = false;
        return lapackFailure(info);
    }
    theSOE->factored = true;
    return 0;
}
