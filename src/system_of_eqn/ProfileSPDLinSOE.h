#ifndef ProfileSPDLinSOE_h
#define ProfileSPDLinSOE_h

#include "system_of_eqn/LinearSOE.h"

class ProfileSPDLinSolver;

// Symmetric system in profile (skyline) storage: the upper triangle column by column, column c
// from its first coupled row top(c) down to the diagonal. iDiagLoc[c] is the 1-based position of
// the diagonal of column c in A, so A(r, c) = A[iDiagLoc[c] - 1 - (c - r)] for top(c) <= r <= c.
class ProfileSPDLinSOE : public LinearSOE {
  public:
    explicit ProfileSPDLinSOE(ProfileSPDLinSolver &theSolver);
    ~ProfileSPDLinSOE() override;

    int getNumEqn() const override;
    int setSize(Graph &theGraph) override;
    int addA(const Matrix &m, const ID &id, double fact = 1.0) override;
    int addB(const Vector &v, const ID &id, double fact = 1.0) override;
    int setB(const Vector &v, double fact = 1.0) override;
    void zeroA() override;
    void zeroB() override;
    const Vector &getX() override;
    const Vector &getB() override;
    double normRHS() override;
    void setX(int loc, double value) override;
    void setX(const Vector &x) override;

    virtual int setSolver(ProfileSPDLinSolver &newSolver);

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

    friend class ProfileSPDLinDirectSolver;
    friend class ProfileSPDLinSubstrSolver;

  protected:
    int size;
    int profileSize;
    double *A, *B, *X;
    Vector *vectX;
    Vector *vectB;
    int *iDiagLoc;
    int Asize, Bsize;
    bool factored;
    bool condensed;
    int numInt;
};

#endif
