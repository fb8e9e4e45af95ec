#ifndef Steel03_h
#define Steel03_h

#include "material/uniaxial/UniaxialMaterial.h"

// Steel with the bounds of the bilinear law (b E0 eps +/- shift fy (1 - b), isotropic shifts
// a1..a4) and a smooth Menegotto-Pinto transition from each reversal point to the bound:
//   sigma = sigR + Q (eps - epsR)(b + (1 - b)/(1 + |x|^R)^(1/R)),  x = (eps - epsR)/(epsS0 - epsR),
// with R recomputed at every reversal from the strain excursion.
class Steel03 : public UniaxialMaterial {
  public:
    Steel03(int tag, double fy, double E0, double b, double r, double cR1, double cR2, double a1 = 0.0,
            double a2 = 55.0, double a3 = 0.0, double a4 = 55.0);
    Steel03();  // the empty form the object broker fills with recvSelf

    const char *classTypeName() const override { return "Steel03"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return Tstrain; }
    double getStress() override { return Tstress; }
    double getTangent() override { return Ttangent; }
    double getInitialTangent() override { return E0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double transition(double xi) const;
    void determineTrialState(double dStrain);

    double fy, E0, b, r, cR1, cR2, a1, a2, a3, a4;

    struct State {
        double epsMin, epsMax, shiftP, shiftN;
        int dir;
        double epsS0, sigS0, epsR, sigR, epsRef, strain, stress, tangent, R;
    };
    State C, T;

    double &Tstrain = T.strain;
    double &Tstress = T.stress;
    double &Ttangent = T.tangent;
};

#endif
