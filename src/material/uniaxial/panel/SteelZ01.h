#ifndef SteelZ01_h
#define SteelZ01_h

#include "material/uniaxial/panel/SmearedSteelLaw.h"

// Mild steel bars smeared in concrete (Belarbi and Hsu, 1994): the average stress of a bar
// that cracks the concrete around it yields below the bare-bar fy. With B = (fcr/fy)^1.5/rou
// (fcr = 0.31 sqrt(fpc), rou >= 0.0025) the apparent yield strain is
//   eps_n = (fy/E0) (0.91 - 2B) / (0.98 - 0.25B),
// beyond it sigma = (0.91 - 2B) fy + (0.02 + 0.25B) E0 eps; in compression the bar yields at
// -fy with slope 0.001 E0.
class SteelZ01 : public SmearedSteelLaw {
  public:
    SteelZ01(int tag, double fy, double E0, double fpc, double rou, double ac = 1.9, double rc = 10.0)
        : SmearedSteelLaw(tag, 45, false, fy, E0, fpc, rou, 0.0, ac, rc) {}

    // The empty form a record is received into.
    SteelZ01() : SteelZ01(0, 1.0, 1.0, 1.0, 0.0025) {}
    const char *classTypeName() const override { return "SteelZ01"; }

    UniaxialMaterial *getCopy() override {
        auto *copy = new SteelZ01(getTag(), fy, E0, strength, rou, ac, rc);
        copy->copyFrom(*this);
        return copy;
    }
};

#endif
