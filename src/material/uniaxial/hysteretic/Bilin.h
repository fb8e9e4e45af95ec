#ifndef Bilin_h
#define Bilin_h

#include "material/uniaxial/UniaxialMaterial.h"

class Vector;

// Modified Ibarra-Krawinkler deterioration model with bilinear hysteresis (Ibarra, Medina and
// Krawinkler 2005; Lignos and Krawinkler 2011): elastic Ke to the yield point, hardening As Ke to
// the capping point, a post-capping branch alphaCap Ke down to the residual K My, and zero strength
// at the ultimate rotation. Unloading uses Kunload; reloading aims at a target on the (deteriorated)
// hardening or post-capping line. At every half cycle after yielding the energy dissipated since
// the last one deteriorates the strength, the post-capping strength and the unloading stiffness:
//   beta_i = (E_excursion / (E_t,i - E_total))^c_i,   E_t,i = Lamda_i My,
//   My := (1 - beta_S) My,   post-capping intercept := (1 - beta_D) intercept,
//   Kunload := (1 - beta_K) Kunload.
class Bilin : public UniaxialMaterial {
  public:
    // Parameters in the order Ke As AsNeg My_pos My_neg LamdaS LamdaK LamdaA LamdaD Cs Ck Ca Cd
    // Thetap_pos Thetap_neg Thetapc_pos Thetapc_neg K KNeg Thetau_pos Thetau_neg PDPlus PDNeg.
    Bilin(int tag, const double parameters[23]);
    // The empty form a record is received into.
    Bilin();

    const char *classTypeName() const override { return "Bilin"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return p[0]; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    // One Vector of 250: the tag, the 23 parameters, every history value in its trial and
    // committed copies at 24-245, then the trial and committed reloading-target flags.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    // The values every division of the law needs: Ke > 0, My_pos > 0, My_neg < 0, Thetapc_pos > 0,
    // Thetapc_neg > 0. Returns the name of the first offending value, or null.
    static const char *invalidInput(const double parameters[23]);

    int getBranchCode() const { return T.branchCode; }
    bool hasFailed() const { return T.failedFlag != 0; }

  private:
    static bool storedValuesAccepted(const Vector &data, int tag);
    // The history: every value has a trial and a committed copy (the whole struct).
    struct State {
        double strain, stress, tangent;
        double negHardZero, posHardZero;
        int exhaustedFlag, halfCycleFlag, deteriorationOff;
        double spareTangent;
        int signLatch, branchCode, direction;
        int negPostCapFlag, negCapFlag, posCapFlag, posPostCapFlag, cycleCount, posResidualFlag, negResidualFlag;
        double alphaCapPos, cpPos0, cpNeg0, KeState, MyPos0, MyNeg0, AsPos0;
        double lamdaSNorm, lamdaKNorm, lamdaDNorm, CsState, CkState, CdState;
        double posMaxRot, negMaxRot, energyTotal, energyExcursion;
        double MyPosCur, negRevForce, MyNegCur, prevTangentA, Kunload, sp, targetPos;
        double prevRot, prevForce, tangentWork, prevTangentB, posRevRot, negRevRot;
        double lastRotA, lastForceRaw, lastRotB, lastRotC;
        double cpPos, cpNeg, posRevForce, posRevPointRot, posRevPointForce, negRevPointRot, negRevPointForce;
        double KunloadRef, elasticEnergy, capForcePos0, capForceNeg0, cpPosA, cpPosB, cpNegA, cpNegB;
        double AsNegCur, AsPosCur, KhardNeg, KhardPos, capInterceptPos, capInterceptNeg;
        double EtS, EtK, EtD, dyPos, dyNeg, dyPos0, dyNeg0;
        double spareForceA, posEnvForce, negEnvForce, negTargetForce, posTargetForce, capForcePos, capForceNeg;
        double posHardZeroB, negHardZeroB, spareForceB;
        double targetPosRaw, posTargetForceRaw, spRaw, negTargetForceRaw;
        double KPosState, alphaCapPos0, ultRotPos, ultRotNeg, PDPlusState, PDNegState;
        double AsNeg0, lamdaANorm, CaState, KNegState, capNumPos, capNumNeg, alphaCapNeg;
        int failedFlag;
        double alphaCapNeg0, strainCopy;
        // a reloading target has been assigned in this direction (a target may sit at zero strain)
        int posTargetSet, negTargetSet;
    };

    struct DoubleField;
    struct IntField;
    static const DoubleField doubleFields[97];
    static const IntField intFields[16];

    void initializeState(double dU);
    void posEnvelope(double My, double As, double alphaCap, double cap, double &x, double &stress,
                     double &tangent);
    void negEnvelope(double My, double As, double alphaCap, double cap, double &x, double &stress,
                     double &tangent);
    void zeroStressCheck(double Fc, double &stress);
    double posCapLimit();
    double negCapLimit();
    void updatePosTarget(double Uc, double Fc);
    void updateNegTarget(double Uc, double Fc);
    void preparePositive(double x, double Uc, double Fc);
    void prepareNegative(double x, double Uc, double Fc);
    void positiveIncrement(double &x, double dU, double Uc, double Fc, double &s);
    void negativeIncrement(double &x, double dU, double Uc, double Fc, double &s);
    double deteriorationPower(double energy, double reference, double exponent) const;
    void deteriorate(double &x, double dU, double s, double &finalStress);

    double p[23];
    State T, C;
};

#endif
