#ifndef BandSPDLinSOE_h
#define BandSPDLinSOE_h

#include <cstddef>

#include "system_of_eqn/LinearSOE.h"

class BandSPDLinSolver;

// Symmetric positive definite band system, upper half in the LAPACK layout: n columns of
// halfBand = kd + 1 entries, A(row, col) at col * halfBand + halfBand - 1 + (row - col).
class BandSPDLinSOE : public LinearSOE {
  public:
    explicit BandSPDLinSOE(BandSPDLinSolver &theSolver);
    ~BandSPDLinSOE() override;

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

    virtual int setSolver(BandSPDLinSolver &newSolver);
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    friend class BandSPDLinLapackSolver;

  protected:
    int size;
    int half_band;
    double *A, *B, *X;
    Vector *vectX;
    Vector *vectB;
    std::size_t Asize;
    int Bsize;
    bool factored;
};

#endif
