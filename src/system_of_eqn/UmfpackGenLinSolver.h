#ifndef UmfpackGenLinSolver_h
#define UmfpackGenLinSolver_h

#include <vector>

#include <suitesparse/umfpack.h>

#include "system_of_eqn/LinearSOESolver.h"

class UmfpackGenLinSOE;

// Sparse LU by UMFPACK: the symbolic analysis once per pattern, the numeric factorisation at the
// first solve after each change of A, substitution with the kept factors otherwise. The system's
// rows are handed over as the columns of A^T and solved with the transposed system.
//
// The analysis leaves the choice of the column ordering to UMFPACK (its CHOLMOD ordering control):
// AMD on A + A^T for the symmetric strategy, COLAMD for the unsymmetric one, and METIS's nested
// dissection as well where AMD's factor is large and its work per entry high (3-D solids and
// frames), the ordering with the smaller Cholesky factor of the pattern kept; one symbolic
// analysis follows. Iterative refinement is used only where it pays: the first solve with new
// factors measures the backward error of its solution and tries one refinement step; the later
// solves with those factors refine (up to two steps) only if that step halved the error.
//
// The first solve with new factors also bounds the error of its solution, as LAPACK's refinement
// routines do: || |A^-1| (|r| + (nz + 1) eps (|A| |x| + |b|)) || / ||x|| (infinity norms, nz the
// entries of the row), the norm of A^-1 diag(w) estimated by Higham's method (LAPACK's dlacn2,
// a few solves with the factors of A and A^T). A backward-stable solve leaves a small residual
// however ill-conditioned the matrix, and the pivots' ratio misses a condition that grows without
// small pivots (a long chain of beams, n^4): the bound sees both. At 1 or above the solution may
// hold no correct digit, and the solve warns.
//
// UMFPACK's 32-bit interface reads the system's own arrays. Its factors are addressed in 32-bit
// units (up to 2^31 of 8 bytes): a pattern whose analysis expects more, or whose factorisation
// runs out of them, is analysed and factored again through the 64-bit interface, on copies of
// the index arrays.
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
    // UMFPACK's estimate, from the analysis, of the entries of L and U
    double getFactorEntriesEstimate() const { return fillEstimate; }
    // the entries of L and U of the last numeric factorisation
    double getFactorEntries() const { return factorEntries; }
    // the control settings of the last analysis and factorisation (UMFPACK_CONTROL entries)
    const double *getControl() const { return Control; }
    // the control settings of the analysis and factorisation for either strategy
    static void controlFor(bool unsymmetric, double *control);
    // the current analysis and factors are those of the 64-bit interface
    bool usesLongIndices() const { return wide; }
    // analyses from the next one on go through the 64-bit interface from the start
    void alwaysUseLongIndices(bool always) { longAlways = always; }
    // UMFPACK's figure of the peak memory of the last factorisation, analysis included (bytes)
    double getPeakMemory() const { return peakMemory; }
    // the size of the kept factors, values and patterns of L and U (bytes)
    double getFactorBytes() const { return factorBytes; }
    // UMFPACK's estimate of the floating-point operations of the numeric factorisation
    double getFlopsEstimate() const { return flopsEstimate; }
    // the solves with the current factors refine their solution
    bool refinesSolutions() const { return refine; }
    // componentwise backward error max_i |b - A x|_i / (|A| |x| + |b|)_i of the last solve
    double getBackwardError() const { return backwardError; }
    // the estimated bound of max_i |x_i - x*_i| / max_i |x_i| of the first solve with the current
    // factors (x* the exact solution)
    double getErrorBound() const { return errorBound; }

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    void freeNumeric();
    void freeSymbolic();
    void setControl(bool unsymmetric);
    int analyse(int n, const double *Ax);
    int factor(const double *Ax);
    int umfSolve(int sys, double *x, const double *b);
    double measureBackwardError(const double *x);
    double estimateErrorBound(const double *x);
    int solveOnce(double *x, const double *b, double irSteps);

    double Control[UMFPACK_CONTROL];
    double Info[UMFPACK_INFO];
    void *Symbolic;
    void *Numeric;
    bool wide;  // the 64-bit interface, on the copies Ap and Ai
    bool longAlways;
    std::vector<SuiteSparse_long> Ap, Ai;
    UmfpackGenLinSOE *theSOE;
    bool unsymmetricStrategy;
    int strategyUsed;
    int orderingUsed;
    double fillEstimate, factorEntries, peakMemory, factorBytes;
    double flopsEstimate;  // of the numeric factorisation, from the analysis
    bool refine;          // refinement of the solves with the current factors
    bool newFactors;      // no solve yet with the current factors
    bool boundPending;    // the error bound is formed once per analysed structure, at its first solve
    double backwardError;
    double errorBound;
    std::vector<double> residual, correction, previous;
    std::vector<double> weights, estimateX, estimateV, estimateTemp;  // the error bound's work vectors
    std::vector<int> estimateSigns;
};

#endif
