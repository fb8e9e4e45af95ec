#ifndef pyZORV_h
#define pyZORV_h

#include "material/uniaxial/UniaxialMaterial.h"

// Lateral soil reaction from three springs in parallel, evaluated in one pass:
//   springs 1 and 2  elastic kel = 0.5 pult/y50, yielding on the negative (1) or positive (2) side
//                    onto the cube-root backbone p = +-0.5 pult (|y|/y50)^(1/3), unloading
//                    elastically from the plastic offset;
//   slider           rigid-plastic (stiffness 1e6) with limit Cd pult.
// The forces of springs 1 and 2 pass the smooth one-sided cap p - ln((e^(cp) + 1)/2)/c,
// c = ln 2/a, a = 1 force unit (0 at 0, toward a for large positive forces, p + a for large
// negative ones).
class pyZORV : public UniaxialMaterial {
  public:
    pyZORV(int tag, int soilType, double pult, double y50, double Cd);
    // The empty form a record is received into.
    pyZORV();

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return strain; }
    double getStress() override { return stress; }
    double getTangent() override { return tangent; }
    double getInitialTangent() override { return kel; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    const char *classTypeName() const override { return "pyZORV"; }
    // One Vector of 21: the tag, soil type, pult, y50, Cd, the committed offsets and peak forces,
    // the trial strain, stress and tangent, then the trial offsets and peak forces and the
    // committed strain, stress and tangent. The derived constants follow on receipt.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // One plastic spring; `side` -1 yields on the negative side, +1 on the positive side.
    void plasticSpring(double y, int side, double ypC, double pmaxC, double &p, double &k, double &yp,
                       double &pmax) const;
    void cap(double &p, double &k) const;
    void computeDerived();  // p50, kel, yYield, kc and pDrag from the parameters

    int soilType;
    double pult, y50, Cd;
    double p50, kel, yYield, kc, pDrag;
    const double kSlider = 1000000.0;
    const double a = 1.0;

    double yp1 = 0.0, yp2 = 0.0, ygap = 0.0, pmax1 = 0.0, pmax2 = 0.0;
    double yp1C = 0.0, yp2C = 0.0, ygapC = 0.0, pmax1C = 0.0, pmax2C = 0.0;
    double strain = 0.0, stress = 0.0, tangent = 0.0;
    double strainC = 0.0, stressC = 0.0, tangentC = 0.0;
    // the state came from a record (no commit since)
    bool heldFromRecord = false;
};

#endif
