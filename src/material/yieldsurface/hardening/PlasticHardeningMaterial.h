#ifndef PlasticHardeningMaterial_h
#define PlasticHardeningMaterial_h

#include "material/Material.h"

// A plastic-hardening law: maps an accumulated plastic deformation x >= 0 to a plastic stiffness
// Kp(x). While a scale factor other than exactly 1 is set, the laws answer that factor times their
// initial stiffness instead; otherwise the stiffness is multiplied by the residual factor.
class PlasticHardeningMaterial : public Material {
  public:
    PlasticHardeningMaterial(int tag, int classTag) : Material(tag, classTag) {}
    ~PlasticHardeningMaterial() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;

    // val_trial = max(xVal, 0) with the scale factor given.
    virtual int setTrialValue(double xVal, double factor);
    // val_trial = max(val_hist + dxVal, 0), counted from the committed value, factor 1.
    virtual int setTrialIncrValue(double dxVal);
    virtual int commitState();
    // Back to the committed value, with the factor 1 a commit would leave.
    virtual int revertToLastCommit();
    virtual int revertToStart();
    virtual double getTrialPlasticStiffness() = 0;
    virtual PlasticHardeningMaterial *getCopy() = 0;

    double getTrialValue() const { return val_trial; }
    void setResidual(double res) { residual = res; }

    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  protected:
    double val_hist = 0.0;
    double val_trial = 0.0;
    double residual = 1.0;
    double sFactor = 1.0;
};

#endif
