#ifndef ProfileSPDLinSubstrSolver_h
#define ProfileSPDLinSubstrSolver_h

#include <vector>

#include "core/Matrix.h"
#include "core/AlignedDoubles.h"
#include "core/Vector.h"
#include "system_of_eqn/DomainSolver.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"

// Static condensation in the profile storage, with A_ii = L D L^T (interior first):
//   condensed matrix  A_ee - A_ie^T A_ii^-1 A_ie,
//   condensed load    b_e - A_ie^T A_ii^-1 b_i,
//   interior solution x_i = A_ii^-1 (b_i - A_ie x_e).
class ProfileSPDLinSubstrSolver : public ProfileSPDLinDirectSolver, public DomainSolver {
  public:
    explicit ProfileSPDLinSubstrSolver(double tol = 1.0e-12);
    ~ProfileSPDLinSubstrSolver() override;

    int solve() override;
    int setSize() override;
    double getDeterminant() override { return 1.0; }

    int condenseA(int numInt) override;
    int condenseRHS(int numInt, Vector *u = nullptr) override;
    int computeCondensedMatVect(int numInt, const Vector &u) override;
    const Matrix &getCondensedA() override;
    const Vector &getCondensedRHS() override;
    const Vector &getCondensedMatVect() override;
    int setComputedxExt(const Vector &xExt) override;
    int solveXint() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    // A_ee -= U^T D^-1 U once the interior is factored and U = L^-1 A_ie formed; -1 without
    // work space.
    int schurUpdate(int numInt);

    AlignedDoubleVector schur, panelW, panelV, panelProduct;  // work space of schurUpdate
    std::vector<int> active;
    Matrix *Aext;
    Vector *Yext;
    Vector emptyVector;
};

#endif
