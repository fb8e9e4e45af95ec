#ifndef CloughHenry_h
#define CloughHenry_h

#include "material/uniaxial/snap/Clough.h"

// The Clough hysteresis reporting only its compressive part: force and tangent are 0 while the
// force is not negative; the internal state follows the full hysteresis.
class CloughHenry : public Clough {
  public:
    CloughHenry(int tag, const double *params);

    const char *classTypeName() const override { return "CloughHenry"; }
    double getStress() override { return trial[fP] < 0.0 ? trial[fP] : 0.0; }
    double getTangent() override { return trial[fP] < 0.0 ? trial[ek] : 0.0; }
    UniaxialMaterial *getCopy() override;

  protected:
    void crossingFactors(double &betaS, double &betaA, double &betaC) override;
    const char *messageName() const override { return "CloughHenry"; }
};

#endif
