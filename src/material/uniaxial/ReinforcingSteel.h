#ifndef ReinforcingSteel_h
#define ReinforcingSteel_h

#include "material/uniaxial/UniaxialMaterial.h"

class Vector;

// Reinforcing bar under large cyclic strains, in natural strain and true stress internally:
// a backbone (elastic, yield plateau shrinking with accumulated plastic strain, hardening curve
// to the ultimate point), Menegotto-Pinto curves fitted from each reversal to a target point
// and tangent, a rule machine of up to 20 rules that remembers the curves of earlier half
// cycles, optional buckling reductions (-GABuck, -DMBuck) and Coffin-Manson fatigue damage.
class ReinforcingSteel : public UniaxialMaterial {
  public:
    ReinforcingSteel(int tag, double fy, double fu, double Es, double Esh, double esh, double eult,
                     int buckModel = 0, double lsr = 0.0, double beta = 1.0, double r = 1.0, double gama = 0.5,
                     double Cf = 0.0, double alpha = -4.46, double Cd = 0.0, double RC1 = 1.0 / 3.0,
                     double RC2 = 18.0, double RC3 = 4.0, double a1 = 0.0, double limit = 0.01);
    explicit ReinforcingSteel(int tag);

    const char *classTypeName() const override { return "ReinforcingSteel"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override;
    double getStress() override;
    double getTangent() override;
    double getInitialTangent() override { return Esp; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // the natural strain, true stress and natural tangent of the bare bar (before buckling/damage)
    double getNaturalStrain() const { return TStrain; }
    double getTrueStress() const { return TStress; }
    int getRule() const { return TBranch; }
    double getHardeningFactor() const { return TR; }
    bool hasFailed() const { return Tfailed != 0; }

  private:
    struct Curve {
        double R, Fm, Q, Esec, eps0, sig0, E0, epsT, sigT, ET;
    };
    static const int memSize = 11;

    // backbone (Part of the bar's natural-strain model)
    // The yield and ultimate points in natural strain and true stress (eyp, fyp, Esp, eup, fup),
    // from the engineering fy, fu, Es and eult.
    void deriveNaturalPoints();
    void updateBackbone();
    double backboneStress(double x) const;
    double signedBackboneStress(double x) const;
    double backboneTangent(double x) const;
    double hardeningBranch(double x) const;
    void updateIsotropicHardening(double ep);

    // cyclic curves
    double curveStress(double eps) const;
    double curveTangent(double eps) const;
    double MPfunc(double a) const;
    int SetMP();
    double unloadingModulus() const;
    double curvature() const;
    void guard();
    void computeSecant();
    int shapeCurve();
    int reverseTowards(double target);
    bool followsCurveUp(double eps, int m);
    bool followsCurveDown(double eps, int m);
    void restoreCurve(int n);

    // fatigue bookkeeping
    double damageTerm(double amp) const;
    void bookkeep(int k, double er, double sr);
    void closeHalfCycle(int k);
    double damageFactor();

    // buckling
    double gaBucklingStress(double eps, double sig);
    double dmBucklingStress(double eps, double sig);
    double reducedStress(double d, double eStar, double sStar, double sr, double z) const;

    int dispatchRule(int err);
    int Rule1(int err);
    int Rule2(int err);
    int Rule3(int err);
    int Rule4(int err);
    int Rule5(int err);
    int Rule6(int err);
    int Rule7(int err);
    int Rule8(int err);
    int Rule9(int err);
    int Rule10(int err);
    int Rule11(int err);
    int Rule12(int err);

    void copyInto(ReinforcingSteel &other) const;

    // the record: 204 values of the bar's model, then the values it needs beyond them to continue
    // bit for bit (the committed failure flag, the reversal stresses, the backbone's T, the
    // engineering parameters)
    static const int recordSize = 204 + 11;
    void fillRecord(Vector &data) const;
    bool readRecord(const Vector &data);  // false, taking nothing, for a record the class could not have written

    // parameters
    double fyE, fuE, Es, EshE, esh, eult;
    int BuckleModel;
    double LDratio, beta, rFact, gama;
    double Fat1, Fat2, Deg1;
    double RC1, RC2, RC3;
    double a1, hardLim;

    // derived
    double eyp, fyp, Esp, eup, fup, tol;

    // backbone of the current T
    double eshp, fshp, fint, Eshp, p, Eypp, fyintp, ETr, epsTr;
    double backboneT;  // T the backbone was built for (NaN before the first build)

    // trial and committed history
    double TR, CR;  // hardening shift factor
    int TBranch, CBranch;
    int memIndex;
    double TShiftT, CShiftT, TShiftC, CShiftC;
    double TReachT, CReachT, TReachC, CReachC;
    double TEpsMax, CEpsMax, TEpsMin, CEpsMin;
    double TSum, CSum;
    double THalf[memSize], CHalf[memSize];
    double Tdamage, Cdamage;
    double TStrain, CStrain, TStress, CStress, TTangent, CTangent;
    double TSigRevT, CSigRevT, TSigRevC, CSigRevC;
    int Tfailed, Cfailed;
    bool failureReported;

    Curve cur;
    Curve mem[memSize];
    double revStrain;
    double dmStress;
    int commitCount, trialCount;
};

#endif
