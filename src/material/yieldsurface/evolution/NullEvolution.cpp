/*
 * Holds constant scale factors for surfaces in one, two or three dimensions. The constructor
 * chosen sets the dimension, and getCopy and getEquiPlasticStiffness branch on it later.
 */
#include "material/yieldsurface/evolution/NullEvolution.h"

#include "core/StandardStream.h"

// The trial and committed factors are set together, replacing the 1.0 of the base class, so a
// commit before any other call keeps the given value.
NullEvolution::NullEvolution(int tag, double isox) : YS_Evolution(tag, -1, 0, 0, 1, 0, 0) {
    isotropicFactor(0) = isotropicFactor_hist(0) = isox;
}

NullEvolution::NullEvolution(int tag, double isox, double isoy) : YS_Evolution(tag, -1, 0, 0, 2, 0, 0) {
    isotropicFactor(0) = isotropicFactor_hist(0) = isox;
    isotropicFactor(1) = isotropicFactor_hist(1) = isoy;
}

NullEvolution::NullEvolution(int tag, double isox, double isoy, double isoz) : YS_Evolution(tag, -1, 0, 0, 3, 0, 0) {
    isotropicFactor(0) = isotropicFactor_hist(0) = isox;
    isotropicFactor(1) = isotropicFactor_hist(1) = isoy;
    isotropicFactor(2) = isotropicFactor_hist(2) = isoz;
}

YS_Evolution *NullEvolution::getCopy() {
    // No step changes the factors, so the trial values are still those given at construction.
    if (dimension == 1) return new NullEvolution(getTag(), isotropicFactor(0));
    if (dimension == 2) return new NullEvolution(getTag(), isotropicFactor(0), isotropicFactor(1));
    return new NullEvolution(getTag(), isotropicFactor(0), isotropicFactor(1), isotropicFactor(2));
}

const Vector &NullEvolution::getEquiPlasticStiffness() {
    // The vectors are static because the method returns a reference; all objects of one dimension
    // share the same vector.
    static const Vector zero1(1), zero2(2), zero3(3);
    if (dimension == 1) return zero1;
    if (dimension == 2) return zero2;
    if (dimension != 3) errorStream << "NullEvolution::getEquiPlasticStiffness() - error dimension\n";
    return zero3;
}
