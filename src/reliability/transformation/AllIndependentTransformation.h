#ifndef AllIndependentTransformation_h
#define AllIndependentTransformation_h

#include "reliability/transformation/ProbabilityTransformation.h"

class ReliabilityDomain;

// Every variable mapped on its own, u_i = Phi^-1(F_i(x_i)); correlations are ignored.
class AllIndependentTransformation : public ProbabilityTransformation {
  public:
    AllIndependentTransformation(ReliabilityDomain *domain, int printFlag);

    int transform_x_to_u(Vector &u) override;
    int transform_u_to_x(const Vector &u, Vector &x) override;
    int getJacobian_x_to_u(Matrix &J) override;
    int getJacobian_u_to_x(const Vector &u, Matrix &J) override;
    Vector meanSensitivityOf_x_to_u(const Vector &x, int rvTag) override;
    Vector stdvSensitivityOf_x_to_u(const Vector &x, int rvTag) override;

    // dz/dx = 1/(dx/du) on the diagonal, for z = u; -1 when a dx/du is zero.
    int getJacobian_z_x(const Vector &z, Vector &dzdx);

  private:
    bool domainMatches(int vectorSize);
    Vector sensitivity(const Vector &x, int rvTag, bool ofMean);

    ReliabilityDomain *theDomain;
    int n;
    int printFlag;
    Vector z;
};

#endif
