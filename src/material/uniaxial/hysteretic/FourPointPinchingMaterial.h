#ifndef FourPointPinchingMaterial_h
#define FourPointPinchingMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// The four-point pinching law shared by Pinching4Material, ShearPanelMaterial and BarSlipMaterial.
// The backbone is multilinear through four points per side (plus an initial elastic point at a
// ten-thousandth of the first strain and an extension far beyond the fourth). Unloading from the
// backbone and reloading toward the other side follow a four-point path
//   (reversal point) -> (rDisp e_max, rForce s_max) -> (e at uForce s_env, uForce s_env) -> (target)
// built from the reversal point and the reloading target. Three damage indices grow with the
// demand a = u_max / u_ult and the dissipated energy (or cycles):
//   gamma = gamma1 a^gamma3 + gamma2 b^gamma4,   gamma <= gammaLimit,
// gammaK softens the unloading stiffness, gammaD pushes the reloading target beyond the largest
// strain reached, gammaF scales the backbone strength down; K and F are applied at the reversals
// and the commits, D at every commit. The variants differ in the damage rule (updateDamage),
// BarSlip's path additions and where the backbone comes from.
class FourPointPinchingMaterial : public UniaxialMaterial {
  public:
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return posEnvStress[0] / posEnvStrain[0]; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    // No record: the law cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }

    // Every backbone strain of the positive side positive and of the negative side negative.
    static bool backboneStrainsSigned(const double backbone[16]);
    // The symmetric form: the negative points and ratios mirror the positive ones.
    static void mirror(const double positiveBackbone[8], const double positiveRatios[3], double backbone[16],
                       double ratios[6]);

  protected:
    FourPointPinchingMaterial(int tag, int classTag);

    // backbone: stress1p strain1p ... stress4p strain4p stress1n strain1n ... strain4n;
    // ratios: rDispP rForceP uForceP rDispN rForceN uForceN;
    // damage: gammaK1..gammaK4 gammaKLimit gammaD1..gammaDLimit gammaF1..gammaFLimit.
    void initialize(const double backbone[16], const double ratios[6], const double damage[15], double gammaE);
    // The ratios and damage values in the order initialize takes them.
    void parameterArrays(double ratios[6], double damage[15]) const;
    // The committed and trial history of this material into another of the same parameters.
    void copyStateTo(FourPointPinchingMaterial &other) const;
    void printState(TVL_Stream &s, const char *title);

    // Sets T.gammaK, T.gammaD, T.gammaF (and the cycle count) for the trial at strain u.
    virtual void updateDamage(double u, double du) = 0;

    // Parts of the damage rules that the variants share.
    double demandRatio() const;      // u_max / u_ult of the trial
    double ultimateStrain() const;   // u_ult, the larger fourth-point strain magnitude
    double envelopeLimit() const;    // 1 - (smallest secant / elastic stiffness), at least 0
    bool beyondUltimate(double u) const { return u <= -ultimateStrain() || u >= ultimateStrain(); }
    // gamma1 a^gamma3, skipping a zero coefficient (whose power may be undefined)
    static double term(double coefficient, double base, double exponent);
    void applyLimits(double L);
    void exhaustedEnergy(double L);

    double backbone[16];
    double rDispP, rForceP, uForceP, rDispN, rForceN, uForceN;
    double gammaK1, gammaK2, gammaK3, gammaK4, gammaKLimit;
    double gammaD1, gammaD2, gammaD3, gammaD4, gammaDLimit;
    double gammaF1, gammaF2, gammaF3, gammaF4, gammaFLimit;
    double gammaE;
    bool pathAdditions = false;  // BarSlip: keep the middle path segment from falling

    double posEnvStrain[6], posEnvStress[6], negEnvStrain[6], negEnvStress[6];
    double kPos = 0.0, kNeg = 0.0, energyLimit = 0.0;

    struct State {
        int state = 0;  // 0 elastic, 1/2 positive/negative backbone, 3/4 path toward negative/positive
        double strain = 0.0, stress = 0.0, tangent = 0.0;
        double lowStrain = 0.0, lowStress = 0.0, highStrain = 0.0, highStress = 0.0;
        double minDemand = 0.0, maxDemand = 0.0, energy = 0.0;
        double gammaK = 0.0, gammaD = 0.0, gammaF = 0.0, cycleCount = 0.0;
        // damage applied at the last reversal and the stiffnesses and backbones it gives
        double gammaKApplied = 0.0, gammaFApplied = 0.0, kPosDamaged = 0.0, kNegDamaged = 0.0;
        double posStressDamaged[6] = {0.0}, negStressDamaged[6] = {0.0};
    };
    State T, C;
    double TstrainRate = 0.0, CstrainRate = 0.0;  // sign memory of the last strain increment
    double maxDemandDamaged = 0.0, minDemandDamaged = 0.0;
    double strainIncrement = 0.0, recoverableEnergy = 0.0;

    double posEnvlpStress(double u) const;
    double negEnvlpStress(double u) const;

  private:
    void buildEnvelope();
    void selectBranch(double u, double du);
    void applyDamageTowardPositive();
    void applyDamageTowardNegative();
    void enterPositivePath();
    void enterNegativePath();
    double posEnvlpTangent(double u) const;
    double negEnvlpTangent(double u) const;
    void buildNegativePath();
    void buildPositivePath();
    void finishPath();
    void pathLookup(double u, double &stress, double &tangent) const;

    // the current unload-reload path, in order of increasing strain (work storage)
    double pathStrain[4], pathStress[4];
    double unloadStiffness = 0.0;
    // demand powers, kept while u_max stays the same
    mutable double cachedUmax = -1.0, cachedK = 0.0, cachedD = 0.0, cachedF = 0.0;

  protected:
    void demandTerms(double a, double &k, double &d, double &f) const;
};

#endif
