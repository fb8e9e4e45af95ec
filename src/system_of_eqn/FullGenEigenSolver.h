#ifndef FullGenEigenSolver_h
#define FullGenEigenSolver_h

#include "core/Vector.h"
#include "system_of_eqn/EigenSolver.h"

class FullGenEigenSOE;

// Every eigenvalue of the pencil K x = lambda M x by LAPACK DGGEV, lambda_i = (alphar_i + i
// alphai_i) / beta_i, sorted ascending; the lowest numModes are handed out with their
// eigenvectors, normalised to x^T M x = 1.
class FullGenEigenSolver : public EigenSolver {
  public:
    FullGenEigenSolver();
    ~FullGenEigenSolver() override;

    int solve(int numModes, bool generalized) override;
    int setSize() override;
    const Vector &getEigenvector(int mode) override;
    double getEigenvalue(int mode) override;
    virtual int setEigenSOE(FullGenEigenSOE &theSOE);

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    FullGenEigenSOE *theSOE;
    int numEqn;
    int numModes;
    double *eigenvalue;
    double *eigenvector;
    int *sortingID;
    Vector eigenV;
};

#endif
