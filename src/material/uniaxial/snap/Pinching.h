#ifndef Pinching_h
#define Pinching_h

#include "material/uniaxial/snap/SnapHysteresis.h"

// Pinched peak-oriented hysteresis on the snap-family backbone: reloading from the zero-force
// point first follows the pinching line of stiffness kPinch = fp f_peak / (d_peak - d_zero) up to
// dPinch = kappad (d_peak - f_peak / kUnload), then heads for the peak; never beyond the unloading
// line through the committed point. Deterioration with the dissipated energy as in Clough; the
// unloading stiffness is never below the peak-to-peak stiffness.
class Pinching : public SnapHysteresis {
  public:
    // params: elstk fyieldPos fyieldNeg alfa Resfac alfaCap capDispPos capDispNeg fpPos fpNeg kappad
    // gammaS gammaK gammaA gammaC cS cK cA cC (checked beforehand with checkParameters).
    Pinching(int tag, const double *params);
    // The constructor checks with their messages; false when any fails. withEnergy: the gamma
    // and c values follow the first 11 numbers (Pinching); without them, PinchingDamage.
    static bool checkParameters(const char *name, const double *params, bool withEnergy);

    const char *classTypeName() const override { return "Pinching"; }
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;
    void Print(TVL_Stream &s, int flag = 0) override;

  protected:
    Pinching(int tag, int classTag, const double *params, int numParams);
    double reversalStiffness(bool towardsPositive) override;
    void crossingFactors(double &betaS, double &betaA, double &betaC) override;
    bool accumulatesEnergy() const override { return true; }
    // the record entries of the reloading targets
    virtual int targetMax() const { return dMax; }
    virtual int targetMin() const { return dMin; }
    // the side update of a qualifying crossing (the trial record holds this step)
    virtual void crossing(bool positiveSide, bool reversedNow);
    // the unloading stiffness raised to the peak-to-peak stiffness when not above it
    double notBelowPeakToPeak(double k) const;

    double params[19];
    double fpPos, fpNeg, kappad;
    double energyCapS, energyCapK, energyCapA, energyCapC;
    double reversalBetaK;  // betaK of a reversal in the current call (0 otherwise)
};

#endif
