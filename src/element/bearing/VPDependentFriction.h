#ifndef VPDependentFriction_h
#define VPDependentFriction_h

#include "element/bearing/FrictionModel.h"

// Velocity- and pressure-dependent friction: muFast(N) = muFast0 - deltaMu tanh(alpha N / A),
// mu = muFast - (muFast - muSlow) exp(-transRate |v|), F = mu N for N > 0.
class VPDependentFriction : public FrictionModel {
  public:
    VPDependentFriction(int tag, double muSlow, double muFast0, double A, double deltaMu, double alpha, double transRate);
    VPDependentFriction();
    ~VPDependentFriction() override = default;

    const char *classTypeName() const override { return "VPDependentFriction"; }
    // The constructor's parameter check: false after "VPDependentFriction::VPDependentFriction - " and its reason.
    static bool checkParameters(double muSlow, double muFast0, double A, double deltaMu, double alpha, double transRate);

    int setTrial(double normalForce, double velocity) override;
    double getFrictionForce() override;
    double getFrictionCoeff() override;
    double getFrictionForceSlope() override;
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    FrictionModel *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double muSlow;
    double muFast0;
    double A;
    double deltaMu;
    double alpha;
    double transRate;
    double mu;  // current coefficient, 0 until the first setTrial
};

#endif
