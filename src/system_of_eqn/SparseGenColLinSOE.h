#ifndef SparseGenColLinSOE_h
#define SparseGenColLinSOE_h

#include "system_of_eqn/LinearSOE.h"

class SparseGenColLinSolver;

// General sparse system in compressed columns whose pattern is the equation graph: column c holds
// row c and every equation adjacent to c, rows ascending, at colStartA[c] .. colStartA[c+1]-1.
class SparseGenColLinSOE : public LinearSOE {
  public:
    explicit SparseGenColLinSOE(SparseGenColLinSolver &theSolver);
    SparseGenColLinSOE();
    ~SparseGenColLinSOE() override;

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

    virtual int setSolver(SparseGenColLinSolver &newSolver);

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

    friend class SuperLU;

  protected:
    int size;
    int nnz;
    double *A, *B, *X;
    int *rowA, *colStartA;
    Vector *vectX;
    Vector *vectB;
    int Asize, Bsize;
    bool factored;
};

#endif
