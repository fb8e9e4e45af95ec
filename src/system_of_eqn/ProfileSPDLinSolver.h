/*
 * Base for solvers of the profile system: it stores a non-owning pointer to the system, null until
 * setLinearSOE() attaches one, for derived solvers to use.
 */
#ifndef ProfileSPDLinSolver_h
#define ProfileSPDLinSolver_h

#include "system_of_eqn/LinearSOESolver.h"

class ProfileSPDLinSOE;

// Solvers of the profile (skyline) storage.
class ProfileSPDLinSolver : public LinearSOESolver {
  public:
    explicit ProfileSPDLinSolver(int classTag) : LinearSOESolver(classTag), theSOE(nullptr) {}
    virtual int setLinearSOE(ProfileSPDLinSOE &theSystem)
    {
        theSOE = &theSystem;
        return 0;
    }

  protected:
    ProfileSPDLinSOE *theSOE;
};

#endif
