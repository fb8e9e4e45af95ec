#ifndef SymSparseLinSolver_h
#define SymSparseLinSolver_h

#include <vector>

#include "system_of_eqn/LinearSOESolver.h"
#include "core/AlignedDoubles.h"

class SymSparseLinSOE;

// LDL^T of the block-envelope system in place, then block forward/backward substitution; the
// solution is put back into the outer numbering.
class SymSparseLinSolver : public LinearSOESolver {
  public:
    SymSparseLinSolver();
    ~SymSparseLinSolver() override;

    int solve() override;
    int setSize() override;
    int setLinearSOE(SymSparseLinSOE &theSOE);

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    SymSparseLinSOE *theSOE;
    AlignedDoubleVector tempX;
};

#endif
