#ifndef TendonL01_h
#define TendonL01_h

#include "material/uniaxial/panel/SmearedSteelLaw.h"

// Prestressing tendon smeared in concrete (Wang and Hsu, 2006): above eps_n = 0.7 fpu/Eps the
// envelope is sigma = E' eps / (1 + (E' eps / (0.963 fpu))^5)^0.2 with E' = 1.046 Eps; every
// strain given is measured from the prestrain epsp, which the stored strain includes.
class TendonL01 : public SmearedSteelLaw {
  public:
    TendonL01(int tag, double fpy, double Eps, double fpu, double rou, double epsp, double ac = 1.9,
              double rc = 10.0)
        : SmearedSteelLaw(tag, 44, true, fpy, Eps, fpu, rou, epsp, ac, rc) {}

    // The empty form a record is received into.
    TendonL01() : TendonL01(0, 1.0, 1.0, 1.0, 0.0, 0.0) {}
    const char *classTypeName() const override { return "TendonL01"; }

    UniaxialMaterial *getCopy() override {
        auto *copy = new TendonL01(getTag(), fy, E0, strength, rou, epsp, ac, rc);
        copy->copyFrom(*this);
        return copy;
    }
};

#endif
