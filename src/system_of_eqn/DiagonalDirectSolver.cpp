#include "system_of_eqn/DiagonalDirectSolver.h"

#include <cmath>

#include "core/StandardStream.h"
#include "system_of_eqn/DiagonalSOE.h"

DiagonalDirectSolver::DiagonalDirectSolver(double tol) : DiagonalSolver(20), minDiagTol(tol) {}

DiagonalDirectSolver::~DiagonalDirectSolver() = default;

int DiagonalDirectSolver::setLinearSOE(DiagonalSOE &theNewSOE)
{
    theSOE = &theNewSOE;
    return 0;
}

int DiagonalDirectSolver::setProfileSOE(DiagonalSOE &theNewSOE)
{
    if (theSOE != nullptr) {
        errorStream << "DiagonalDirectSolver::setProfileSOE() - " << " has already been called \n";
        return -1;
    }
    theSOE = &theNewSOE;
    return 0;
}

int DiagonalDirectSolver::setSize()
{
    if (theSOE == nullptr) {
        errorStream << "DiagonalDirectSolver::setSize()" << " No system has been set!\n";
        return -1;
    }
    return 0;
}

int DiagonalDirectSolver::solve()
{
    if (theSOE == nullptr) {
        errorStream << "DiagonalDirectSolver::solve(void): " << " - No ProfileSPDSOE has been assigned\n";
        return -1;
    }
    int size = theSOE->size;
    if (size == 0)
        return 0;
    double *Aptr = theSOE->A;
    double *Bptr = theSOE->B;
    double *Xptr = theSOE->X;

    if (theSOE->isAfactored) {
        for (int i = 0; i < size; i++)
            Xptr[i] = Aptr[i] * Bptr[i];
        return 0;
    }
    // Check every pivot before inverting any, so that a failed solve leaves A as assembled.
    for (int i = 0; i < size; i++) {
        double aii = Aptr[i];
        if (aii == 0.0) {
            errorStream << "DiagonalDirectSolver::solve() - " << " aii = 0 (i, aii): (" << i << ", " << aii
                        << ")\n";
            return -2;
        }
        if (std::fabs(aii) <= minDiagTol) {
            errorStream << "DiagonalDirectSolver::solve() - " << " aii < minDiagTol (i, aii): (" << i << ", "
                        << aii << ")\n";
            return -2;
        }
    }
    for (int i = 0; i < size; i++) {
        double invD = 1.0 / Aptr[i];
        Xptr[i] = invD * Bptr[i];
        Aptr[i] = invD;
    }
    theSOE->isAfactored = true;
    return 0;
}

double DiagonalDirectSolver::getDeterminant() { return 0.0; }

// The tolerance travels with the solver; channels are not available in this build.
int DiagonalDirectSolver::sendSelf(int commitTag, Channel &theChannel) { return -1; }

int DiagonalDirectSolver::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) { return -1; }
