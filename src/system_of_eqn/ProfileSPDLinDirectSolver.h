#ifndef ProfileSPDLinDirectSolver_h
#define ProfileSPDLinDirectSolver_h

#include "system_of_eqn/ProfileSPDLinSolver.h"

// In-place column LDL^T factorisation of the profile: for column i with top row t,
//   u(j, i) = a(j, i) - sum_{k = max(t, top(j))}^{j-1} l(k, j) u(k, i),   t <= j < i,
//   l(j, i) = u(j, i) / d(j),   d(i) = a(i, i) - sum_k l(k, i) u(k, i),
// fused with the forward reduction of the right-hand side; then diagonal scaling and back
// substitution. The pivots are kept as reciprocals in invD.
class ProfileSPDLinDirectSolver : public ProfileSPDLinSolver {
  public:
    explicit ProfileSPDLinDirectSolver(double tol = 1.0e-12);
    ~ProfileSPDLinDirectSolver() override;

    int solve() override;
    int setSize() override;
    double getDeterminant() override;
    int setLinearSOE(ProfileSPDLinSOE &theSOE) override;

    virtual int factor(int n);
    virtual int setProfileSOE(ProfileSPDLinSOE &theSOE);

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  protected:
    // u(j, i) for the rows t..i-1 of column i (the part of the factorisation shared by solve
    // and factor).
    void reduceColumn(int i, int lastRow);

    double minDiagTol;
    int size;
    int *RowTop;
    double **topRowPtr;
    double *invD;
    int numNegativePivots;
};

#endif
