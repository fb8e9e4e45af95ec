#ifndef BandGenLinLapackSolver_h
#define BandGenLinLapackSolver_h

#include <vector>

#include "system_of_eqn/BandGenLinSolver.h"

// LU factorisation with partial pivoting of the general band and its two triangular solves
// (LAPACK DGBSV), the solves again with the kept factors while A is unchanged (DGBTRS).
class BandGenLinLapackSolver : public BandGenLinSolver {
  public:
    BandGenLinLapackSolver();
    ~BandGenLinLapackSolver() override;

    int solve() override;
    int setSize() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    int *iPiv;
    int iPivSize;
    std::vector<double> rowScale;  // the powers of two d of the factored D A D
    bool scaled = false;
};

#endif
