/*
 * Holds the link from a diagonal solver to its system; the pointer is null until setLinearSOE runs
 * and is not deleted here.
 */
#ifndef DiagonalSolver_h
#define DiagonalSolver_h

#include "system_of_eqn/LinearSOESolver.h"

class DiagonalSOE;

// Solvers of the diagonal storage.
class DiagonalSolver : public LinearSOESolver {
  public:
    explicit DiagonalSolver(int classTag) : LinearSOESolver(classTag), theSOE(nullptr) {}
    virtual int setLinearSOE(DiagonalSOE &theSystem)
    {
        theSOE = &theSystem;
        return 0;
    }

  protected:
    DiagonalSOE *theSOE;
};

#endif
