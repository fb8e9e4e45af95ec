#ifndef ExponReducing_h
#define ExponReducing_h

#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

// Kp(x) = max(Kp0 residual (1 - exp(-alpha x)), res_fact Kp0): a stiffness rising from 0 towards
// Kp0 with the plastic deformation, never below the floor res_fact Kp0.
class ExponReducing : public PlasticHardeningMaterial {
  public:
    ExponReducing(int tag, double Kp0, double alpha, double res_fact = 0.0);
    // Null when the values can be used, else the reason they are refused.
    static const char *invalidInput(double Kp0, double alpha, double res_fact);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getTrialPlasticStiffness() override;
    PlasticHardeningMaterial *getCopy() override;

  private:
    double Kp0, alpha, res_fact;
};

#endif
