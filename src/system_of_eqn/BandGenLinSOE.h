#ifndef BandGenLinSOE_h
#define BandGenLinSOE_h

#include <cstddef>
#include <vector>

#include "system_of_eqn/LinearSOE.h"

class BandGenLinSolver;

// General band system in the LAPACK band layout with fill rows for the pivoting: n columns of
// ldA = 2 kl + ku + 1 entries, A(row, col) at col * ldA + kl + ku + (row - col).
class BandGenLinSOE : public LinearSOE {
  public:
    explicit BandGenLinSOE(BandGenLinSolver &theSolver);
    ~BandGenLinSOE() override;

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
    int solve() override;
    void keepFactorsOfUnchangedMatrix(bool keep) override;
    bool keepsFactorsOfUnchangedMatrix() const override { return keepFactors; }
    int solveWithFactorsOfUnchangedMatrix() override;

    virtual int setSolver(BandGenLinSolver &newSolver);
    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

    friend class BandGenLinLapackSolver;

  protected:
    int size;
    int numSuperD;
    int numSubD;
    double *A, *B, *X;
    Vector *vectX;
    Vector *vectB;
    std::size_t Asize;
    int Bsize;
    bool factored;

  private:
    std::size_t usedSize() const { return (std::size_t)size * (std::size_t)(2 * numSubD + numSuperD + 1); }

    // Kept factors: zeroA puts the factored A aside (keptLU, Asize entries) and the next solve
    // takes it back if the new A equals factoredMatrix, A as it was assembled before that
    // factorisation.
    bool keepFactors = false;
    bool factorsKept = false;
    double *keptLU = nullptr;
    std::size_t keptSize = 0;
    std::vector<double> factoredMatrix;
};

#endif
