/*
 * Base for band solvers that keeps a pointer to the system to solve, null until setLinearSOE
 * attaches one.
 */
#ifndef BandSPDLinSolver_h
#define BandSPDLinSolver_h

#include "system_of_eqn/LinearSOESolver.h"

class BandSPDLinSOE;

// Solvers of the symmetric positive definite band storage.
class BandSPDLinSolver : public LinearSOESolver {
  public:
    explicit BandSPDLinSolver(int classTag) : LinearSOESolver(classTag), theSOE(nullptr) {}
    virtual int setLinearSOE(BandSPDLinSOE &theSystem)
    {
        theSOE = &theSystem;
        return 0;
    }

  protected:
    // Borrowed, not owned: the attached system must outlive every use through this pointer.
    BandSPDLinSOE *theSOE;
};

#endif
