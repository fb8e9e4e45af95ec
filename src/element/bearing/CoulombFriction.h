/*
 * Declares the friction model with a constant coefficient; its one field is mu, and the trial
 * state comes from the base class.
 */
#ifndef CoulombFriction_h
#define CoulombFriction_h

#include "element/bearing/FrictionModel.h"

// Coulomb friction: a constant coefficient, F = mu N for N > 0.
class CoulombFriction : public FrictionModel {
  public:
    CoulombFriction(int tag, double mu);
    // Starts with tag 0 and mu 0, to be filled by recvSelf.
    CoulombFriction();
    ~CoulombFriction() override = default;

    const char *classTypeName() const override { return "CoulombFriction"; }
    // The constructor's parameter check: false after "CoulombFriction::CoulombFriction - " and its reason.
    static bool checkParameters(double mu);

    int setTrial(double normalForce, double velocity) override;
    double getFrictionForce() override;
    double getFrictionCoeff() override;
    double getFrictionForceSlope() override;
    // Nothing to commit or revert: the result follows from the current trial alone.
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    FrictionModel *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // Set by the constructors and recvSelf only.
    double mu;
};

#endif
