#ifndef SluvanHardeningMaterial_h
#define SluvanHardeningMaterial_h

#include "material/uniaxial/SluvanMaterial.h"

// Kinematic-isotropic hardening spring of the Sluvan family (class tag 2001):
//   sigma_tr = E (eps - eps_p), f = |sigma_tr - q| - (sigY + Hiso alpha),
//   on yield dgamma = f / (E + Hiso + Hkin) and E_t = E (Hiso + Hkin) / (E + Hiso + Hkin).
class SluvanHardeningMaterial : public SluvanMaterial {
  public:
    SluvanHardeningMaterial(int tag, double E, double sigY, double Hiso, double Hkin, double dampingFactor = 0.0);
    SluvanHardeningMaterial();  // the empty form the object broker fills with recvSelf
};

#endif
