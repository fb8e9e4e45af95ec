#ifndef Bond_SP01_h
#define Bond_SP01_h

#include "channel/Channel.h"
#include "material/uniaxial/UniaxialMaterial.h"

// Strain-penetration bond-slip of a bar anchored in concrete: slip in, bar stress out (ksi, in.).
// Envelope: K s to the yield slip (K = fy/sy), then fy + (fu - fy) w / ((1/(mu b))^Re + w^Re)^(1/Re)
// with w = s~/(mu - s~) up to fu at the failure slip. Unloading with K to zero stress; reloading
// on a pinched curve towards the largest slip reached in the direction of travel.
class Bond_SP01 : public UniaxialMaterial {
  public:
    Bond_SP01(int tag, double fy, double sy, double fu, double su, double b, double R);
    Bond_SP01(int tag, double fy, double sy, double fu, double su, double b, double R, double Cd, double db,
              double fc, double la);

    const char *classTypeName() const override { return "Bond_SP01"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return T.slip; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return fy / sy; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    // No record: the law cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("uniaxialMaterial", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void init(bool longForm);
    double envelope(double s);
    void reload(double s, double sa, double fa, double st, double ft, double k);
    void reverse(int newDir);
    void travel(double s, bool positive, double fmax, double fmin, double smaxIn, double sminIn);

    double fy, sy, fu, su, b, R, Cd, db, fc, lba;
    double K, Re, sinit;

    struct State {
        double sr, fr, Kr, smax, smin;
        int dir, yielded;
        double slip, stress, tangent;
    };
    State C, T;
};

#endif
