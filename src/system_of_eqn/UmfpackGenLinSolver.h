#ifndef UmfpackGenLinSolver_h
#define UmfpackGenLinSolver_h

#include <vector>

#include <suitesparse/SuiteSparse_config.h>

#include "system_of_eqn/LinearSOESolver.h"

class UmfpackGenLinSOE;

// Sparse LU by UMFPACK: the symbolic analysis once per pattern, the numeric factorisation at the
// first solve after each change of A, substitution with the kept factors otherwise. The system's
// rows are handed over as the columns of A^T and solved with the transposed system.
class UmfpackGenLinSolver : public LinearSOESolver {
  public:
    UmfpackGenLinSolver();
    ~UmfpackGenLinSolver() override;

    int solve() override;
    int setSize() override;
    int setUmfpackSOE(UmfpackGenLinSOE &theSOE);
    // the strategy of the current analysis: true for the unsymmetric one without row scaling
    bool usesUnsymmetricStrategy() const { return unsymmetricStrategy; }
    // UMFPACK's report of the strategy its last analysis used (UMFPACK_STRATEGY_...)
    int getStrategyUsed() const { return strategyUsed; }

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    void freeNumeric();
    void freeSymbolic();
    void setControl(bool unsymmetric);

    double Control[20];
    double Info[90];
    void *Symbolic;
    void *Numeric;
    std::vector<SuiteSparse_long> Ap, Ai;
    UmfpackGenLinSOE *theSOE;
    bool unsymmetricStrategy;
    int strategyUsed;
};

#endif
