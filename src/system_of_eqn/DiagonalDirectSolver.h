/*
 * Couples a diagonal system to a solver that rewrites the system's own arrays, so both share state
 * between solves.
 */
#ifndef DiagonalDirectSolver_h
#define DiagonalDirectSolver_h

#include "system_of_eqn/DiagonalSolver.h"

// x_i = b_i / a_ii; the reciprocals replace the diagonal so that later solves multiply.
class DiagonalDirectSolver : public DiagonalSolver {
  public:
    explicit DiagonalDirectSolver(double minDiagTol = 1.0e-18);
    ~DiagonalDirectSolver() override;

    int solve() override;
    int setSize() override;
    double getDeterminant() override;
    int setLinearSOE(DiagonalSOE &theSOE) override;
    virtual int setProfileSOE(DiagonalSOE &theSOE);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // Pivots of this magnitude or smaller make solve return -2; recvSelf replaces the value.
    double minDiagTol;
};

#endif
