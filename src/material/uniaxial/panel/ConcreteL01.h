#ifndef ConcreteL01_h
#define ConcreteL01_h

#include "material/uniaxial/panel/ConcreteZ01.h"

// Softened concrete of prestressed membranes (Laskar, Wang and Hsu, 2007): ConcreteZ01 with
//   - unloading slope 1.4 fpc/epsc0 and initial tangent 1.7 fpc/epsc0,
//   - a straight initial branch sigma = 1.4 fpc eps/epsc0 up to 84% of the softened peak,
//   - tension before cracking with slope fcr/0.00008,
//   - zeta = zetaFactor 5.8/sqrt(-fpc (1 + 400 lateralStrain)) (1 - |beta|/24)
//            (1.15 + (0.09 |beta| - 1) |beta|/6), beta the angle written as wall variable 3,
//   - a reloading from the ascending branch that rejoins the envelope at its reversal point.
class ConcreteL01 : public ConcreteZ01 {
  public:
    ConcreteL01(int tag, double fpc, double epsc0) : ConcreteZ01(tag, 42, fpc, epsc0, true) {}
    // The empty form a record is received into.
    ConcreteL01() : ConcreteZ01(0, 42, -1.0, -1.0, true) {}

    const char *classTypeName() const override { return "ConcreteL01"; }
};

#endif
