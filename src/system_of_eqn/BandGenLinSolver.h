/*
 * Base of the general band solvers: it keeps a pointer to the system to solve, not owned and null
 * until setLinearSOE is called.
 */
#ifndef BandGenLinSolver_h
#define BandGenLinSolver_h

#include "system_of_eqn/LinearSOESolver.h"

class BandGenLinSOE;

// Solvers of the general band storage.
class BandGenLinSolver : public LinearSOESolver {
  public:
    explicit BandGenLinSolver(int classTag) : LinearSOESolver(classTag), theSOE(nullptr) {}
    virtual int setLinearSOE(BandGenLinSOE &theSystem)
    {
        theSOE = &theSystem;
        return 0;
    }

  protected:
    BandGenLinSOE *theSOE;
};

#endif
