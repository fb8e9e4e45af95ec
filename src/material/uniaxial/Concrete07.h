#ifndef Concrete07_h
#define Concrete07_h

#include "material/uniaxial/UniaxialMaterial.h"

// Chang and Mander's cyclic concrete (compression negative): rational envelopes in compression
// and tension, y(x; n) = n x / D with D = 1 + (n - r/(r - 1)) x + x^r/(r - 1), straight
// extensions to the spalling and cracking strains, secant unloading to plastic strains, and a
// rule-based hysteresis of unloading, reloading, partial-cycle and crack-closing curves.
class Concrete07 : public UniaxialMaterial {
  public:
    Concrete07(int tag, double fpc, double epsc0, double Ec, double fpt, double epst0, double xcrp, double xcrn,
               double r);
    Concrete07();  // the empty form the object broker fills with recvSelf

    // Whether a curve's ratio n = Ec eps0/f lies below 1/eps: past it the constants of the
    // denominator 1 + (n - r/(r - 1)) x + x^r/(r - 1) are lost to rounding and the branches meet
    // in 0/0.
    static bool ratioResolved(double Ec, double eps0, double f);

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return Ec; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getRule() const { return T.rule; }
    bool isCracked() const { return T.cracked; }
    double getSpallingStrain() const { return xsp; }
    double getCrackingStrain() const { return xcrk; }

  private:
    struct State {
        double H[13];
        int loop;
        bool cracked;
        int rule;
        double strain, stress, tangent;
    };

    void D(double x, double n, double &y, double &z) const;
    // nn, np and the strains xsp, xcrk where the envelopes leave their curves, from the parameters
    void deriveConstants();
    void compEnvelope(double e, double &s, double &t, int &rule) const;
    void tensEnvelope(double e, double &s, double &t, int &rule) const;
    void compRecord(double e);
    void tensRecord(double e);
    void trilinear(double x, double x0, double y0, double E0, double x1, double y1, double E1, double &s,
                   double &t) const;
    void powerCurve(double x, double x0, double x1, double y1, double E1, double &s, double &t) const;
    void line(double x, double x0, double y0, double x1, double y1, double &s, double &t) const;
    void updateCompression();
    void updateTension();
    void withDefault(double strainAt);
    void evaluate(int rule, double e);
    void setRule(int rule, double e);
    void zero(int rule);

    double fpc, epsc0, Ec, fpt, epst0, xcrp, xcrn, r;
    double nn, np, xsp, xcrk;

    State C, T;
    // reversal values of the current trial
    double Esecn, epspln, Esecp, epsplp, Eplc, Eplt;
};

#endif
