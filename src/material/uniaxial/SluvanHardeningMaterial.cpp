/*
 * Builds the hardening spring with three history values and four parameters, which must be in
 * place before initialise() derives the initial tangent from them.
 */
#include "material/uniaxial/SluvanHardeningMaterial.h"

SluvanHardeningMaterial::SluvanHardeningMaterial(int tag, double E, double sigY, double Hiso, double Hkin,
                                                 double damping)
    : SluvanMaterial(tag, 2001, 3, 4, damping) {
    parameters[0] = E;
    parameters[1] = sigY;
    parameters[2] = Hiso;
    parameters[3] = Hkin;
    initialise();
}

SluvanHardeningMaterial::SluvanHardeningMaterial() : SluvanMaterial(0, 2001, 3, 4, 0.0) {}
