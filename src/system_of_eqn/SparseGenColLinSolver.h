/*
 * Links a compressed-column solver to the system it solves; SparseGenColLinSOE calls setLinearSOE
 * from its constructor and setSolver.
 */
#ifndef SparseGenColLinSolver_h
#define SparseGenColLinSolver_h

#include "system_of_eqn/LinearSOESolver.h"

class SparseGenColLinSOE;

// Solvers of the compressed-column sparse storage.
class SparseGenColLinSolver : public LinearSOESolver {
  public:
    explicit SparseGenColLinSolver(int classTag) : LinearSOESolver(classTag), theSOE(nullptr) {}
    virtual int setLinearSOE(SparseGenColLinSOE &theSystem)
    {
        theSOE = &theSystem;
        return 0;
    }

  protected:
    // Not owned; null until setLinearSOE is called.
    SparseGenColLinSOE *theSOE;
};

#endif
