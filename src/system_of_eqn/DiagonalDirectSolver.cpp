/*
 * Solves a diagonal system in place on the arrays of the attached DiagonalSOE. The first solve
 * after an assembly checks the pivots, overwrites A with their reciprocals and sets isAfactored in
 * the system; later solves only multiply. A system has to be attached before setSize or solve,
 * which otherwise return -1. The pivot tolerance is the only state sent through a channel.
 */
#include "system_of_eqn/DiagonalDirectSolver.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/DiagonalSOE.h"

DiagonalDirectSolver::DiagonalDirectSolver(double tol) : DiagonalSolver(20), minDiagTol(tol) {}

DiagonalDirectSolver::~DiagonalDirectSolver() = default;

int DiagonalDirectSolver::setLinearSOE(DiagonalSOE &theNewSOE)
{
    theSOE = &theNewSOE;
    return 0;
}

// Attaches a system only while none is set: a second call returns -1 and keeps the first, whereas
// setLinearSOE replaces it.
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

    // A already holds reciprocals here: a pivot of 4 was stored as 0.25, so b = 8 gives x = 2
    // without a division.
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
        // The bound is inclusive and on the magnitude: with a tolerance of 1e-18 a pivot of 1e-18
        // is refused, while -2 passes.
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
    // The flag lives in the system, not the solver, so that the system's zeroA and setSize can
    // clear it when they reset A.
    theSOE->isAfactored = true;
    return 0;
}

double DiagonalDirectSolver::getDeterminant() { return 0.0; }

// The tolerance travels with the solver; channels are not available in this build.
// Record: a Vector of 1, the smallest diagonal magnitude accepted, under database tag 0.
int DiagonalDirectSolver::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(1);
    data(0) = minDiagTol;
    const int res = theChannel.sendVector(0, commitTag, data);
    if (res < 0)
        errorStream << "DiagonalDirectSolver::sendSelf() - failed to send the diagonal tolerance\n";
    return res;
}

int DiagonalDirectSolver::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(1);
    if (theChannel.recvVector(0, commitTag, data) < 0) {
        errorStream << "DiagonalDirectSolver::recvSelf() - failed to receive the diagonal tolerance\n";
        return -1;
    }
    // Tested before the assignment, so a rejected value leaves the current tolerance in force. NaN
    // needs the isfinite test, as it compares false with 0.
    if (!std::isfinite(data(0)) || data(0) < 0.0) {
        errorStream << "DiagonalDirectSolver::recvSelf() - the received diagonal tolerance " << data(0)
                    << " is not a number of zero or more\n";
        return -1;
    }
    minDiagTol = data(0);
    return 0;
}
