#ifndef Clough_h
#define Clough_h

#include "material/uniaxial/snap/SnapHysteresis.h"

// Clough peak-oriented hysteresis whose strength, unloading stiffness, reloading target and
// capping deteriorate with the dissipated energy (Rahnama and Krawinkler 1993):
//   beta_i = (E_excursion / (E_cap,i - E_total))^c_i,  E_cap,i = gamma_i fyieldPos dyPos,
// evaluated at each reversal (stiffness) and at each zero crossing past yield (the others).
// A gamma of 0 switches that deterioration off.
class Clough : public SnapHysteresis {
  public:
    // params: elstk fyieldPos fyieldNeg alfa Resfac alfaCap capDispPos capDispNeg gammaS gammaK
    // gammaA gammaC cS cK cA cC (checked beforehand with checkParameters).
    Clough(int tag, const double *params);
    // The constructor checks with their messages ("Error: Clough::Clough  : ..." and a bell);
    // false when any fails.
    static bool checkParameters(const char *name, const double *params);

    const char *classTypeName() const override { return "Clough"; }
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

  protected:
    Clough(int tag, int classTag, const double *params);
    double reversalStiffness(bool towardsPositive) override;
    void crossingFactors(double &betaS, double &betaA, double &betaC) override;
    bool accumulatesEnergy() const override { return true; }
    // the message name of the class ("Clough" or "CloughHenry")
    virtual const char *messageName() const { return "Clough"; }

    double params[16];
    double energyCapS, energyCapK, energyCapA, energyCapC;
};

#endif
