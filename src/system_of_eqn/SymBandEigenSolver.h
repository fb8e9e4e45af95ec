#ifndef SymBandEigenSolver_h
#define SymBandEigenSolver_h

#include "core/Vector.h"
#include "system_of_eqn/EigenSolver.h"

class SymBandEigenSOE;

// The lowest numModes eigenpairs of the symmetric band K x = lambda x by LAPACK DSBEVX, chosen by
// index. A diagonal M assembled for the solve is folded in as M^-1/2 K M^-1/2 and the vectors
// scaled back by M^-1/2, which turns it into K x = lambda M x with M-orthonormal vectors.
class SymBandEigenSolver : public EigenSolver {
  public:
    SymBandEigenSolver();
    ~SymBandEigenSolver() override;

    int solve(int numModes, bool generalized) override;
    int setSize() override;
    const Vector &getEigenvector(int mode) override;
    double getEigenvalue(int mode) override;
    virtual int setEigenSOE(SymBandEigenSOE &theSOE);

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    SymBandEigenSOE *theSOE;
    int numModes;
    double *eigenvalue;
    double *eigenvector;
    Vector eigenV;
};

#endif
