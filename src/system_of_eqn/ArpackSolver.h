#ifndef ArpackSolver_h
#define ArpackSolver_h

#include "core/Vector.h"
#include "system_of_eqn/EigenSolver.h"

class ArpackSOE;
class LinearSOE;

// Implicitly restarted Lanczos (ARPACK dsaupd/dseupd) in shift-and-invert mode 3 for
// K x = lambda M x: the operator (K - sigma M)^-1 M is applied by a product with M and a solve
// with the factored linear system of the eigen system. The eigenvectors are M-orthonormal.
class ArpackSolver : public EigenSolver {
  public:
    ArpackSolver();
    ~ArpackSolver() override;

    int solve(int numModes, bool generalized) override;
    int setSize() override;
    const Vector &getEigenvector(int mode) override;
    double getEigenvalue(int mode) override;

    int setEigenSOE(ArpackSOE &theSOE);

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    void myMv(int n, double *x, double *y);
    void freeWork();
    void printSaupdError(int info, int numConverged);
    void printSeupdError(int info);

    ArpackSOE *theArpackSOE;
    LinearSOE *theLinearSOE;
    double shift;
    int size;
    int numModes;
    int allocatedModes;
    int allocatedSize;
    double *eigenvalues;
    double *eigenvectors;
    double *v;
    double *workl;
    double *workd;
    double *resid;
    int *select;
    int iparam[11];
    int ipntr[11];
    Vector resultView;
    Vector zeroVector;
};

#endif
