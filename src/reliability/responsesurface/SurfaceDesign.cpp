/*
 * Block evaluation shared by the designs: norms first, then the mask they decide, then G where the
 * mask is set.
 */
#include "reliability/responsesurface/SurfaceDesign.h"

#include <cmath>

void SurfaceDesign::markOutsideSphere(const double *uu, int count, double beta, unsigned char *needed) {
    // The negated test also marks NaN and points exactly on the sphere: uu = 9 with beta = 3 gives
    // 1.
    for (int j = 0; j < count; j++)
        needed[j] = !(std::sqrt(uu[j]) < beta);
}

void SurfaceDesign::evaluateBlock(const double *uStar, const double *z, int n, int count, double beta, double *uu,
                                  double *zz, unsigned char *needed, double *G) {
    if (norms.getDimension() != n || norms.getNumberOfDirections() != 0)
        norms.setDirections(nullptr, 0, n);
    norms.compute(uStar, z, count, uu, zz, nullptr);
    markOutsideSphere(uu, count, beta, needed);
    getFunctionValues(z, n, count, needed, G);
}
