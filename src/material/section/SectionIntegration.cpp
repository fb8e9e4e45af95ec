/*
 * Supplies zero derivatives of fiber locations and weights for layouts that do not override them;
 * dz is optional.
 */
#include "material/section/SectionIntegration.h"

void SectionIntegration::getLocationsDeriv(int n, double *dy, double *dz) {
    for (int i = 0; i < n; i++)
        dy[i] = 0.0;
    if (dz != nullptr)
        for (int i = 0; i < n; i++)
            dz[i] = 0.0;
}

void SectionIntegration::getWeightsDeriv(int n, double *dw) {
    for (int i = 0; i < n; i++)
        dw[i] = 0.0;
}
