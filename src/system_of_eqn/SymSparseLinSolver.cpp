/*
 * Copies the right-hand side into X, factors the matrix in place unless that is already done, and
 * substitutes in X. All of this runs in the new numbering; the last step moves the solution to the
 * outer one. The system's factored flag lets later solves reuse the factor.
 */
#include "system_of_eqn/SymSparseLinSolver.h"

#include <cstdio>

#include "core/StandardStream.h"
#include "system_of_eqn/BlasThreads.h"
#include "system_of_eqn/SymSparseLinSOE.h"

SymSparseLinSolver::SymSparseLinSolver() : LinearSOESolver(15), theSOE(nullptr) {}

SymSparseLinSolver::~SymSparseLinSolver() = default;

int SymSparseLinSolver::setLinearSOE(SymSparseLinSOE &theLinearSOE)
{
    theSOE = &theLinearSOE;
    return 0;
}

int SymSparseLinSolver::setSize() { return 0; }

int SymSparseLinSolver::solve()
{
    if (theSOE == nullptr) {
        errorStream << "WARNING SymSparseLinSolver::solve(void)- " << " No LinearSOE object has been set\n";
        return -1;
    }
    int n = theSOE->size;
    if (n == 0)
        return 0;
    double *X = theSOE->X;
    double *B = theSOE->B;
    for (int i = 0; i < n; i++)
        X[i] = B[i];

    BlockEnvelopeMatrix &storage = theSOE->storage;
    if (!theSOE->factored) {
        // the program's threads for a factorisation large enough to gain from them; the library
        // stays on one thread (the factor is the same on any count)
        if (storage.pfsfct(BlasThreads::threadsFor(storage.factorFlops())) != 0) {
            printf("In SymSparseLinSolver: error in factorization.\n");
            return -1;
        }
        theSOE->factored = true;
    }
    storage.blockSolve(X);

    // newNumber[j] is where outer equation j sits in X: with newNumber = {2, 0, 1}, tempX becomes
    // {X[2], X[0], X[1]}. Permuting directly in X would overwrite entries still to be read.
    tempX.resize(n);
    for (int j = 0; j < n; j++)
        tempX[j] = X[storage.newNumber[j]];
    for (int j = 0; j < n; j++)
        X[j] = tempX[j];
    return 0;
}
