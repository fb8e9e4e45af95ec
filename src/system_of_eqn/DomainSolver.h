#ifndef DomainSolver_h
#define DomainSolver_h

#include "system_of_eqn/LinearSOESolver.h"

class Matrix;
class Vector;

// Static condensation of a subdomain whose interior equations come first: hands out the
// condensed matrix and right-hand side of the external equations, takes back the external
// solution and recovers the interior one.
class DomainSolver : public LinearSOESolver {
  public:
    explicit DomainSolver(int classTag) : LinearSOESolver(classTag) {}
    ~DomainSolver() override = default;

    virtual int condenseA(int numInt) = 0;
    virtual int condenseRHS(int numInt, Vector *u = nullptr) = 0;
    virtual int computeCondensedMatVect(int numInt, const Vector &u) = 0;
    virtual const Matrix &getCondensedA() = 0;
    virtual const Vector &getCondensedRHS() = 0;
    virtual const Vector &getCondensedMatVect() = 0;
    virtual int setComputedxExt(const Vector &xExt) = 0;
    virtual int solveXint() = 0;
};

#endif
