/*
 * Sets up the routine base with class tag 1002, fourteen history values, seven parameters and a
 * density of zero.
 */
#include "material/nd/QuarnMaterial02.h"

QuarnMaterial02::QuarnMaterial02(int tag, double K, double G, double muK, double muG, double lamK, double lamG,
                                 double theta)
    : QuarnMaterial(tag, 1002, 14, 7, 0.0) {
    const double p[] = {K, G, muK, muG, lamK, lamG, theta};
    for (int i = 0; i < 7; i++)
        parameters[i] = p[i];
}

QuarnMaterial02::QuarnMaterial02() : QuarnMaterial(0, 1002, 14, 7, 0.0) {}
