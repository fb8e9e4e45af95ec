/*
 * Sets up the routine base with class tag 1001, no history and two parameters.
 */
#include "material/nd/QuarnMaterial01.h"

QuarnMaterial01::QuarnMaterial01(int tag, double E, double nu, double density)
    : QuarnMaterial(tag, 1001, 0, 2, density) {
    parameters[0] = E;
    parameters[1] = nu;
}

QuarnMaterial01::QuarnMaterial01() : QuarnMaterial(0, 1001, 0, 2, 0.0) {}
