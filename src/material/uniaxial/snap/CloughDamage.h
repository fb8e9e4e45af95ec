#ifndef CloughDamage_h
#define CloughDamage_h

#include "core/Vector.h"
#include "material/uniaxial/snap/SnapHysteresis.h"

class DamageModel;

// Clough hysteresis whose deterioration comes from up to four damage models instead of energy
// formulas: at a reversal kUnload = (1 - D_K) kExcursion; at a qualifying zero crossing the side
// being loaded takes fy, alfa x (1 - D_S), dMax x (1 + D_A), fCapRef x (1 - D_C). The factors act
// on the current values, so repeated crossings compound them. The models are fed the committed
// (d, F, kUnload) at every commit (the strength, accelerated and capping models with K = 0) and
// read only at reversals and crossings: a model that records its index when read (hysteretic
// energy, Mehanny) ratchets against those reads, not against every committed step.
class CloughDamage : public SnapHysteresis {
  public:
    // params: elstk fyieldPos fyieldNeg alfa Resfac alfaCap capDispPos capDispNeg (checked
    // beforehand with checkBackbone); each model may be null; the material keeps its own copies.
    CloughDamage(int tag, const double *params, DamageModel *strength, DamageModel *stiffness,
                 DamageModel *accelerated, DamageModel *capping);
    ~CloughDamage() override;
    CloughDamage(const CloughDamage &) = delete;
    CloughDamage &operator=(const CloughDamage &) = delete;

    const char *classTypeName() const override { return "CloughDamage"; }
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;
    bool getDamageIndex(double &index) override;

  protected:
    double reversalStiffness(bool towardsPositive) override;
    void crossingFactors(double &betaS, double &betaA, double &betaC) override;


  private:
    enum { Strength, Stiffness, Accelerated, Capping };
    double damageOf(int which, const char *lossMessage);
    double params[8];
    DamageModel *models[4];
    inline void setTrialInfo();
    // (d, F, kUnload) for the stiffness model and (d, F, 0) for the others, of the trial record:
    // filled with each trial, so the commit reads entries stored long before
    Vector trialInfo, trialInfoNoK;
};

#endif
