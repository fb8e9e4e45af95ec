#include "material/uniaxial/UniaxialMaterial.h"

#include "core/StandardStream.h"

int UniaxialMaterial::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    int res = setTrialStrain(strain, strainRate);
    if (res != 0) {
        errorStream << "UniaxialMaterial::setTrial() - material failed in setTrialStrain()\n";
        return res;
    }
    stress = getStress();
    tangent = getTangent();
    return 0;
}

double UniaxialMaterial::getSecant() {
    double strain = getStrain();
    double stress = getStress();
    if (strain == 0.0)
        return getTangent();
    return stress / strain;
}
