/*
 * Ties a dense solver to its FullGenLinSOE, whose constructor calls setLinearSOE; theSOE is null
 * until then and is not owned.
 */
#ifndef FullGenLinSolver_h
#define FullGenLinSolver_h

#include "system_of_eqn/LinearSOESolver.h"

class FullGenLinSOE;

// Solvers of the dense storage.
class FullGenLinSolver : public LinearSOESolver {
  public:
    explicit FullGenLinSolver(int classTag) : LinearSOESolver(classTag), theSOE(nullptr) {}
    virtual int setLinearSOE(FullGenLinSOE &theSystem)
    {
        theSOE = &theSystem;
        return 0;
    }

  protected:
    FullGenLinSOE *theSOE;
};

#endif
