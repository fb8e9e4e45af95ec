/*
 * Sets up the routine base with class tag 1003, seven history values and four parameters.
 */
#include "material/nd/QuarnMaterial03.h"

QuarnMaterial03::QuarnMaterial03(int tag, double K, double G, double sigY, double Hiso)
    : QuarnMaterial(tag, 1003, 7, 4, 0.0) {
    parameters[0] = K;
    parameters[1] = G;
    parameters[2] = sigY;
    parameters[3] = Hiso;
}

QuarnMaterial03::QuarnMaterial03() : QuarnMaterial(0, 1003, 7, 4, 0.0) {}
