#ifndef VDependentFriction_h
#define VDependentFriction_h

#include "element/bearing/FrictionModel.h"

// Velocity-dependent friction: mu(v) = muFast - (muFast - muSlow) exp(-transRate |v|), F = mu N for N > 0.
class VDependentFriction : public FrictionModel {
  public:
    VDependentFriction(int tag, double muSlow, double muFast, double transRate);
    VDependentFriction();
    ~VDependentFriction() override = default;

    const char *classTypeName() const override { return "VDependentFriction"; }
    // The constructor's parameter check: false after "VDependentFriction::VDependentFriction - " and its reason.
    static bool checkParameters(double muSlow, double muFast, double transRate);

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
    double muFast;
    double transRate;
    double mu;  // current coefficient, 0 until the first setTrial
};

#endif
