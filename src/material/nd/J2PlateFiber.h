/*
 * Declares the plate-fiber variant of the J2 law, which adds to the base state only the committed
 * out-of-plane strain. The current eps33 lives in the base strain tensor at [2][2], where the
 * trial solve updates it and a revert restores it.
 */
#ifndef J2PlateFiber_h
#define J2PlateFiber_h

#include "material/nd/J2Plasticity.h"

// Plate-fiber J2: (eps11, eps22, gamma12, gamma23, gamma31), eps33 solved for sigma33 = 0.
class J2PlateFiber : public J2Plasticity {
  public:
    J2PlateFiber(int tag, double K, double G, double sigma0, double sigmaInf, double delta, double H, double eta = 0.0,
        double rho = 0.0);
    J2PlateFiber();

    int setTrialStrain(const Vector &strain) override;
    // The rate is ignored; viscosity works through the analysis time increment in the base class.
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    const char *getType() const override { return "PlateFiber"; }
    int getOrder() const override { return 5; }
    const char *classTypeName() const override { return "J2PlateFiber"; }
    void indexMap(int component, int &i, int &j) const override;
    // The eps33 of the latest trial, which may not be committed yet.
    double getOutOfPlaneStrain() const { return strain[2][2]; }

  private:
    // Written by commitState, recvSelf, getCopy and revertToStart, and read back by
    // revertToLastCommit.
    double committedStrain33;
};

#endif
