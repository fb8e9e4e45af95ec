#ifndef UmfpackGenLinSolver_h
#define UmfpackGenLinSolver_h

#include <vector>

#include <suitesparse/SuiteSparse_config.h>

#include "system_of_eqn/LinearSOESolver.h"

class UmfpackGenLinSOE;

// Sparse LU by UMFPACK: the symbolic analysis once per pattern, the numeric factorisation at the
// first solve after each change of A, substitution with the kept factors otherwise. The system's
// rows are handed over as the columns of A^T and solved with the transposed system.
//
// The analysis orders the columns both with UMFPACK's default (AMD on A + A^T for the symmetric
// strategy, COLAMD for the unsymmetric one) and with METIS's nested dissection, and keeps the one
// whose factors hold fewer entries. Iterative refinement is used only where it pays: the first
// solve with new factors measures the backward error of its solution and tries one refinement
// step; the later solves with those factors refine (up to two steps) only if that step halved the
// error.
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
    // the ordering of the current analysis: UMFPACK_ORDERING_AMD or UMFPACK_ORDERING_METIS
    int getOrderingUsed() const { return orderingUsed; }
    // UMFPACK's estimate of the entries of L and U for each ordering tried by the last analysis
    double getDefaultOrderingFill() const { return defaultFill; }
    double getMetisOrderingFill() const { return metisFill; }
    // UMFPACK's estimate of the floating-point operations of the numeric factorisation
    double getFlopsEstimate() const { return flopsEstimate; }
    // the solves with the current factors refine their solution
    bool refinesSolutions() const { return refine; }
    // componentwise backward error max_i |b - A x|_i / (|A| |x| + |b|)_i of the last solve
    double getBackwardError() const { return backwardError; }

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    void freeNumeric();
    void freeSymbolic();
    void setControl(bool unsymmetric);
    int analyse(int n, const double *Ax);
    double measureBackwardError(const double *x);
    int solveOnce(double *x, const double *b, double irSteps);

    double Control[20];
    double Info[90];
    void *Symbolic;
    void *Numeric;
    std::vector<SuiteSparse_long> Ap, Ai;
    UmfpackGenLinSOE *theSOE;
    bool unsymmetricStrategy;
    int strategyUsed;
    int orderingUsed;
    double defaultFill, metisFill;
    double flopsEstimate;  // of the numeric factorisation, from the analysis
    bool refine;          // refinement of the solves with the current factors
    bool newFactors;      // no solve yet with the current factors
    double backwardError;
    std::vector<double> residual, correction, previous;
};

#endif
