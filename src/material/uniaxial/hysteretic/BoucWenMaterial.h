#ifndef BoucWenMaterial_h
#define BoucWenMaterial_h

#include "channel/Channel.h"
#include "material/uniaxial/UniaxialMaterial.h"

class Matrix;

// Bouc-Wen smooth hysteresis with energy degradation (Baber and Noori 1985):
//   sigma = alpha ko eps + (1 - alpha) ko z,
//   dz/deps = (A - |z|^n (gamma + beta sgn(deps z)) nu) / eta,
//   A = Ao - deltaA e, nu = 1 + deltaNu e, eta = 1 + deltaEta e,  de = (1 - alpha) ko z deps.
// Each trial strain solves the backward-Euler residual
//   f(z) = z - z_c - (Phi(z) / eta) (eps - eps_c)
// with Newton's method from z = 0.01. Direct-differentiation sensitivities of the stress with
// respect to the nine constants follow the same residual.
class BoucWenMaterial : public UniaxialMaterial {
  public:
    BoucWenMaterial(int tag, double alpha, double ko, double n, double gamma, double beta, double Ao, double deltaA,
                    double deltaNu, double deltaEta, double tolerance = 1.0e-8, int maxNumIter = 20);
    ~BoucWenMaterial() override;
    BoucWenMaterial(const BoucWenMaterial &) = delete;
    BoucWenMaterial &operator=(const BoucWenMaterial &) = delete;

    // 1 for x > 0, -1 otherwise (also for 0).
    static double signum(double x) { return x > 0.0 ? 1.0 : -1.0; }

    const char *classTypeName() const override { return "BoucWenMaterial"; }
    // 0, or -1 after a warning when the Newton derivative vanishes or the solve does not converge.
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override;
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 9; }
    double getStressSensitivity(int gradNumber, bool conditional) override;
    double getInitialTangentSensitivity(int gradNumber) override;
    int commitSensitivity(double strainGradient, int gradNumber, int numGrads) override;

    // No record: the law cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("uniaxialMaterial", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    int getNewtonIterations() const { return lastIterations; }

  private:
    // dz of the step for the active constant, given the change of the strain increment dde;
    // dE returns the explicit energy derivative.
    double zSensitivity(int gradNumber, double dde, double &dE) const;

    double alpha, ko, n, gamma, beta, Ao, deltaA, deltaNu, deltaEta;
    double trialStrain, committedStrain, Tz, committedZ, trialEnergy, committedEnergy, trialStress, trialTangent;
    double tolerance;
    int maxNumIter;
    int activeParameter;
    int lastIterations;
    Matrix *sensitivityHistory;
};

#endif
