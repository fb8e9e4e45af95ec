#ifndef BandGenLinLapackSolver_h
#define BandGenLinLapackSolver_h

#include <vector>

#include "system_of_eqn/BandGenLinSolver.h"

// LU factorisation with partial pivoting of the general band (LAPACK DGBTRF), then the forward
// sweep through the interchanges and multipliers and the back substitution (BLAS DTBSV), again with
// the kept factors while A is unchanged.
class BandGenLinLapackSolver : public BandGenLinSolver {
  public:
    BandGenLinLapackSolver();
    ~BandGenLinLapackSolver() override;

    int solve() override;
    int setSize() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    // x := U^-1 L^-1 x with the factors in ab (the layout of dgbtrf)
    void substitute(int n, int kl, int ku, double *ab, int ldab, double *x) const;
    int *iPiv;
    int iPivSize;
    std::vector<double> rowScale;  // the powers of two d of the factored D A D
    bool scaled = false;
};

#endif
