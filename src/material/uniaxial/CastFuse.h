#ifndef CastFuse_h
#define CastFuse_h

#include "material/uniaxial/UniaxialMaterial.h"

// Cast steel yielding fuse of NLegs tapered fingers in bending (force-deformation):
//   K0 = (h/L)^3 NLegs bo E / 6,  Py = h^2 NLegs bo Fy / (4 L),
// cyclic response of the Menegotto-Pinto form with isotropic hardening; beyond the yield
// deformation the curved part of the force is amplified by 1/cos(1.5 x / L).
class CastFuse : public UniaxialMaterial {
  public:
    CastFuse(int tag, double NLegs, double bo, double h, double Fy, double E, double L, double b, double R0,
             double cR1, double cR2, double a1, double a2, double a3, double a4);
    CastFuse();  // the empty form the object broker fills with recvSelf

    const char *classTypeName() const override { return "Cast"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T.eps; }
    double getStress() override { return T.sig; }
    double getTangent() override { return T.e; }
    double getInitialTangent() override { return K0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getYieldForce() const { return Py; }
    // The yield deformation Py/K0 of the fingers' geometry, E and Fy.
    static double yieldDeformation(double NLegs, double bo, double h, double Fy, double E, double L);

  private:
    void deriveStiffnessAndStrength();  // K0 and Py from the fingers' geometry, E and Fy

    double NLegs, bo, h, Fy, E, L, b, R0, cR1, cR2, a1, a2, a3, a4;
    double K0, Py;

    struct State {
        double epsMin, epsMax, epsRef, epsS0, sigS0, epsR, sigR;
        int branch;
        double eps, sig, e;
    };
    State C, T;
};

#endif
