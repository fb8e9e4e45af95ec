/*
 * Inverts the slope dx/dz of each marginal, so that a slope of 2 gives 0.5, and turns an unusable
 * slope into a failure result.
 */
#include "reliability/transformation/ProbabilityTransformation.h"

#include <cmath>

#include "core/StandardStream.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"

int ProbabilityTransformation::inverseGradients(ReliabilityDomain *domain, int n, const Vector &z, Vector &dzdx) {
    int result = 0;
    for (int i = 0; i < n; i++) {
        RandomVariable *rv = domain->getRandomVariablePtrFromIndex(i);
        double g = rv->getDxDuValue(z(i));
        if (g == 0.0 || !std::isfinite(g)) {
            errorStream << "NatafProbabilityTransformation::getJacobian_z_x() -- Error: gradient value \n"
                        << "of RV with tag " << rv->getTag() << " is zero. \n";
            // The loop goes on, so dzdx is filled to the end and every failing variable is named.
            dzdx(i) = 0.0;
            result = -1;
        } else {
            dzdx(i) = 1.0 / g;
        }
    }
    return result;
}
