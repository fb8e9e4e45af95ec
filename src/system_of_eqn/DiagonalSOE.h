#ifndef DiagonalSOE_h
#define DiagonalSOE_h

#include "system_of_eqn/LinearSOE.h"

class DiagonalSolver;

// Diagonal system: only the diagonal terms of the element matrices are assembled; after the
// solve A holds their reciprocals, so that later solves are multiplications.
class DiagonalSOE : public LinearSOE {
  public:
    explicit DiagonalSOE(DiagonalSolver &theSolver);
    ~DiagonalSOE() override;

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

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

    friend class DiagonalDirectSolver;

  protected:
    int size;
    double *A, *B, *X;
    Vector *vectX;
    Vector *vectB;
    bool isAfactored;
};

#endif
