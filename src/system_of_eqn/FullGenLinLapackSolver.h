#ifndef FullGenLinLapackSolver_h
#define FullGenLinLapackSolver_h

#include "system_of_eqn/FullGenLinSolver.h"

// LU factorisation with partial pivoting of the dense matrix (LAPACK DGESV), then DGETRS with
// the kept factors while A is unchanged.
class FullGenLinLapackSolver : public FullGenLinSolver {
  public:
    FullGenLinLapackSolver();
    ~FullGenLinLapackSolver() override;

    int solve() override;
    int setSize() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    int *iPiv;
    int iPivSize;
};

#endif
