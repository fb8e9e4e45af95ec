#ifndef TARNMaterial_h
#define TARNMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Force-deformation law of a wood shear wall or nailed joint, driven by a state machine:
//   backbone    Env(y) = (F0 + K1 y)(1 - exp(-S0 y / F0)) up to the peak at DU, then the falling
//               line Fu + Kdes (y - DU);
//   unloading   slope Kun = R3 S0 from the last backbone point;
//   pinching    the lines Kpin x -/+ FI (Kpin = R4 S0) through the origin region;
//   reloading   toward the target (BETA dmax, backbone force there) with the stiffness
//               S0 (F0/S0 / |BETA dmax|)^ALPHA.
// States: 1 near the origin, 2 backbone, 3 falling branch, 4 unloading, 5/7 lower/upper pinching
// line, 6/8 reloading toward the negative/positive target, 9-12 reversals on those lines, 13/14
// zero crossings after unloading, 0 failed (beyond the strain where the falling branch meets the
// pinching line or zero).
class TARNMaterial : public UniaxialMaterial {
  public:
    TARNMaterial(int tag, double F0, double FI, double DU, double S0, double R1, double R2, double R3, double R4,
                 double ALPHA, double BETA);
    // The empty form a record is received into.
    TARNMaterial();

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return S0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    // One Vector of 28: the tag, the ten parameters, then the committed strain, tangent, stress,
    // state, previous state, loaded flags and the peaks, targets and reloading stiffness. The
    // derived constants are computed again from the parameters on receipt.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getStrainLimit() const { return xLimit; }

  private:
    struct State {
        int state = 1, prevState = 1, posLoaded = 0, negLoaded = 0;
        double lastStrain = 0.0;
        double dMaxPos = 0.0, fMaxPos = 0.0, dMaxNeg = 0.0, fMaxNeg = 0.0;
        double dTargetPos = 0.0, fTargetPos = 0.0, dTargetNeg = 0.0, fTargetNeg = 0.0;
        double kReload = 0.0;
        double strain = 0.0, stress = 0.0, tangent = 0.0;
    };

    void computeDerived();  // K1 ... vRoot from the parameters
    double envelope(double y) const;
    double envelopeSlope(double y) const;
    // One pass of the state machine: 1 ends the call, 0 continues with the state at once, 2 in
    // the next pass.
    int handle(double x, double d, double &v);
    void result(double x, double stress, double tangent, bool keepLast);

    double F0, FI, DU, S0, R1, R2, R3, R4, ALPHA, BETA;
    double tolerance;
    // derived from the parameters alone
    double K1, Kdes, Kun, Kpin, delta0, Fu, xLimit, vRoot;

    State T, C;
};

#endif
