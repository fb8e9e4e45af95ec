#ifndef FullGenLinSOE_h
#define FullGenLinSOE_h

#include <cstddef>

#include "system_of_eqn/LinearSOE.h"

class FullGenLinSolver;

// Dense n x n system, column by column: A(row, col) at col * n + row. Every entry of the element
// matrices is assembled (no symmetry assumed).
class FullGenLinSOE : public LinearSOE {
  public:
    explicit FullGenLinSOE(FullGenLinSolver &theSolver);
    ~FullGenLinSOE() override;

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

    friend class FullGenLinLapackSolver;

  protected:
    int size;
    double *A, *B, *X;
    Vector *vectX;
    Vector *vectB;
    std::size_t Asize;
    int Bsize;
    bool factored;
};

#endif
