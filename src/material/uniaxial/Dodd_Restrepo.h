#ifndef Dodd_Restrepo_h
#define Dodd_Restrepo_h

#include "channel/Channel.h"
#include "material/uniaxial/UniaxialMaterial.h"

// Dodd-Restrepo reinforcing steel in natural strain and true stress: skeleton with elastic
// branch, yield plateau and power-law hardening through an intermediate point,
//   sigma = S A z^P - (S esuN - en + offset) fsuT + S fsuT,  z = (esuN - S x)/(esuN - eshN),
// Bauschinger curves on reversals whose exponent depends on the plastic strain range and on
// OmegaFac, and fracture beyond the ultimate strain of the loading direction.
class Dodd_Restrepo : public UniaxialMaterial {
  public:
    Dodd_Restrepo(int tag, double Fy, double Fsu, double ESH, double ESU, double Youngs, double ESHI, double FSHI,
                  double OmegaFac = 1.0, double strainScale = 1.0);

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return tStrain; }
    double getStress() override { return tStress; }
    double getTangent() override { return tTangent; }
    double getInitialTangent() override { return Youngs; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    // No record: the bar cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("uniaxialMaterial", getTag(), "Dodd_Restrepo", "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    bool hasFractured() const { return T.fractured; }

  private:
    struct History {
        double revE[2], revF[2], yldE[2], yldF[2], offset[2];
        double maxOffset;
        double limE[2];
        double Eun;
        double curveP[2];
        int major[2];
        int halfDir;
        double tgtE[2], tgtF[2], tgtT[2], majE[2], majF[2], majP[2];
        double fsuT;  // true ultimate stress; 0 once the bar has fractured
        bool fractured;
    };

    void updateState(double eps);
    double majorExponent(double s, int J, int K) const;
    static void bauschingerCurve(double e, double ea, double fa, double eb, double fb, double E0, double &Eh,
                                 double p, double &stress, double &tangent);
    static void solveFalsePosition(double &x, double C, double D, double p);

    double Fy, Fsu, ESH, ESU, Youngs, ESHI, FSHI, OmegaFac, strainScale;
    double ey, eshN, esuN, fsuT0, P;

    History C, T;
    double prevE, prevF, prevT, prevPrevE;
    double outNatStrain, outTrueStress, outNatTangent;
    double tStrain, tStress, tTangent, cStrain, cStress, cTangent;
};

#endif
