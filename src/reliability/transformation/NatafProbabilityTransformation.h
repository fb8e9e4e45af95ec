#ifndef NatafProbabilityTransformation_h
#define NatafProbabilityTransformation_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/transformation/ProbabilityTransformation.h"

class ReliabilityDomain;
class RandomVariable;

// Nataf model: z_i = Phi^-1(F_i(x_i)) are jointly normal with the modified correlation
// matrix R0 = L L^T, and u = L^-1 z. R0 comes from the empirical correlation factors of
// Liu and Der Kiureghian (1986) per pair of marginal types, or from the bivariate normal
// integral where the table has no entry. A domain whose R0 is not positive definite, or
// that misses a variable, makes every operation fail (-1).
class NatafProbabilityTransformation : public ProbabilityTransformation {
  public:
    NatafProbabilityTransformation(ReliabilityDomain *domain, int printFlag);

    int transform_x_to_u(Vector &u) override;
    int transform_u_to_x(const Vector &u, Vector &x) override;
    int getJacobian_x_to_u(Matrix &J) override;
    int getJacobian_u_to_x(const Vector &u, Matrix &J) override;
    Vector meanSensitivityOf_x_to_u(const Vector &x, int rvTag) override;
    Vector stdvSensitivityOf_x_to_u(const Vector &x, int rvTag) override;

    // R0 of the model (0, 0, 0), or with one variable's mean or stdv raised by h.
    int setCorrelationMatrix(int rvTagMean, int rvTagStdv, double h);
    // rho0 with corr(x1, x2) = rho when (z1, z2) has correlation rho0, by Newton on a
    // Simpson-weighted grid over [-5, 4.95]^2.
    double solveForCorrelation(int rvTag1, int rvTag2, double rho);
    int getJacobian_z_x(const Vector &z, Vector &dzdx);

    const Matrix &getCorrelationMatrix() const { return R0; }
    const Matrix &getLowerCholesky() const { return L; }
    bool isReady() const { return ready; }

  private:
    bool usable(int vectorSize);
    void standardNormals(Vector &z);
    int solveLower(Vector &b);  // b <- L^-1 b (DTRTRS); LAPACK's info code
    double modifiedCorrelation(RandomVariable *rv1, RandomVariable *rv2, double rho, double d1,
                               double d2, int tag1, int tag2);
    Vector sensitivity(int rvTag, bool ofMean);

    ReliabilityDomain *theDomain;
    int n;
    int printFlag;
    bool ready = false;
    Matrix R0;
    Matrix L;      // lower Cholesky factor of the model's R0, zero above the diagonal
    Vector work;
};

#endif
