/*
 * Declares the axisymmetric form of J2Plasticity, which adds no data of its own and only
 * translates between four-entry vectors and the tensors of the base class. The rate overloads
 * ignore the strain rate; viscous effects come from eta and the time step instead.
 */
#ifndef J2AxiSymm_h
#define J2AxiSymm_h

#include "material/nd/J2Plasticity.h"

// Axisymmetric J2: (eps11, eps22, eps33 hoop, gamma12).
class J2AxiSymm : public J2Plasticity {
  public:
    // With eta left at 0 the response is rate-independent.
    J2AxiSymm(int tag, double K, double G, double sigma0, double sigmaInf, double delta, double H, double eta = 0.0,
        double rho = 0.0);
    J2AxiSymm();

    int setTrialStrain(const Vector &strain) override;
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
    const char *getType() const override { return "AxiSymmetric2D"; }
    int getOrder() const override { return 4; }
    const char *classTypeName() const override { return "J2AxiSymm"; }
};

#endif
