#ifndef BandSPDLinLapackSolver_h
#define BandSPDLinLapackSolver_h

#include "system_of_eqn/BandSPDLinSolver.h"

// Cholesky factorisation of the upper band (LAPACK DPBSV, UPLO "U"), then DPBTRS with the kept
// factor while A is unchanged.
class BandSPDLinLapackSolver : public BandSPDLinSolver {
  public:
    BandSPDLinLapackSolver();
    ~BandSPDLinLapackSolver() override;

    int solve() override;
    int setSize() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }
};

#endif
