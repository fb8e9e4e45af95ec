#ifndef PinchingDamage_h
#define PinchingDamage_h

#include "core/Vector.h"
#include "material/uniaxial/snap/Pinching.h"

class DamageModel;

// The pinching hysteresis with deterioration from up to four damage models, applied to the input
// parameters (never compounding): at a qualifying crossing the loaded side takes
//   fy = fy0 (1 - D_S), alfa = alfa0 (1 - D_S), fCapRef = fCapRef0 (1 - D_C),
//   target = (1 + D_A) d_peak,
// with the side's index (getPosDamage / getNegDamage); at a reversal kUnload = (1 - D_K) elstk.
class PinchingDamage : public Pinching {
  public:
    // params: elstk fyieldPos fyieldNeg alfa Resfac alfaCap capDispPos capDispNeg fpPos fpNeg
    // kappad (checked beforehand); each model may be null; the material keeps its own copies.
    PinchingDamage(int tag, const double *params, DamageModel *strength, DamageModel *stiffness,
                   DamageModel *accelerated, DamageModel *capping);
    ~PinchingDamage() override;
    PinchingDamage(const PinchingDamage &) = delete;
    PinchingDamage &operator=(const PinchingDamage &) = delete;

    const char *classTypeName() const override { return "PinchingDamage"; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;
    bool getDamageIndex(double &index) override;

  protected:
    double reversalStiffness(bool towardsPositive) override;
    bool accumulatesEnergy() const override { return false; }
    int targetMax() const override { return dMaxTarget; }
    int targetMin() const override { return dMinTarget; }
    void crossing(bool positiveSide, bool reversedNow) override;


  private:
    enum { Strength, Stiffness, Accelerated, Capping };
    double sideDamage(int which, bool positiveSide, const char *lossMessage);
    DamageModel *models[4];
    Vector trialInfo;
};

#endif
